// Finding the data directories through the file system and the environment.
#include "platform/DataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

#ifndef ORVANE_DATA_DIR
#define ORVANE_DATA_DIR "/usr/share/orvane"
#endif

namespace fs = std::filesystem;

namespace {

std::string Join(const std::string& dir, std::string_view name) {
    return (fs::path(dir) / name).string();
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

std::string UserDataDirectory() {
    // A relative XDG_DATA_HOME is to be ignored, as the freedesktop base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return (fs::path(xdg) / "orvane").string();
    const std::string home = HomeDirectory();
    if (home.empty()) return {};
    return (fs::path(home) / ".local" / "share" / "orvane").string();
}

std::string ProgramDirectory() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

} // namespace

DataDirectories DataDirectories::OfThisProgram() {
    return {ProgramDirectory(), ORVANE_DATA_DIR, UserDataDirectory()};
}

std::vector<std::string> DataFilePlaces(const DataDirectories& dirs) {
    std::vector<std::string> places;
    for (const std::string* dir : {&dirs.user, &dirs.program, &dirs.installed})
        if (!dir->empty()) places.push_back(*dir);
    return places;
}

std::string DataFileToRead(const DataDirectories& dirs, std::string_view name) {
    for (const std::string& dir : DataFilePlaces(dirs))
        if (IsFile(Join(dir, name))) return Join(dir, name);
    return Join(dirs.program, name);
}

std::string DataFileToWrite(const DataDirectories& dirs, std::string_view name) {
    if (!dirs.user.empty() && IsFile(Join(dirs.user, name))) return Join(dirs.user, name);
    if (!dirs.program.empty() && ::access(dirs.program.c_str(), W_OK | X_OK) == 0)
        return Join(dirs.program, name);
    if (dirs.user.empty()) return Join(dirs.program, name); // nowhere better: the save will say so
    std::error_code ec;
    fs::create_directories(dirs.user, ec);
    return Join(dirs.user, name);
}
