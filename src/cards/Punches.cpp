// EMIT backup pins, the predefined punches file and a control's pattern.
#include "cards/Punches.h"

#include "model/Control.h"
#include "platform/Archive.h"
#include "platform/DataDirectory.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"
#include "platform/ScanInt.h"
#include "platform/Strings.h"

#include <filesystem>

#include <cerrno>

namespace {

// Runs of valid codes whose backup pins follow one another from a first position; the card
// leaves out its corners and the field in the middle, hence the gaps.
struct EmitRun {
    int first, last, position;
};
constexpr EmitRun kEmitRuns[] = {
    {31, 38, 1},  {39, 65, 10}, {67, 67, 37},   {69, 84, 38},   {85, 85, 56},    {87, 88, 57},
    {90, 94, 59}, {95, 97, 66}, {100, 104, 69}, {105, 168, 76}, {169, 176, 141},
};

// A code as an empty string and a size byte: the least a punch takes in the file.
constexpr std::size_t kMinPunchSize = 2;

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// What an existing file holds, when the set read from it is empty.
std::string ExistingFileNote(const std::string& path) {
    PredefinedPunches read;
    if (!LoadPunchesFile(read, path).ok) return Strings::Format(Text::NoPunchesFileUnreadable, {path});
    return read.empty() ? Strings::Format(Text::NoPunchesInFile, {path}) : std::string();
}

} // namespace

bool IsValidEmitCode(int code) {
    return EmitBackupPosition(code) >= 0;
}

int EmitBackupPosition(int code) {
    for (const EmitRun& run : kEmitRuns)
        if (code >= run.first && code <= run.last) return run.position + (code - run.first);
    return -1;
}

PunchPattern EmitBackupPattern(std::string_view text) {
    PunchPattern pattern(PunchPattern::kEmitBytes);
    pattern.Set(EmitBackupPosition(ScanInt(text))); // -1 sets nothing
    return pattern;
}

std::vector<int> ValidEmitCodes() {
    std::vector<int> codes;
    for (const EmitRun& run : kEmitRuns)
        for (int code = run.first; code <= run.last; ++code)
            codes.push_back(code);
    return codes;
}

const CStandardPunch* PredefinedPunches::Find(std::string_view code) const {
    for (const CStandardPunch& p : punches_)
        if (p.code == code) return &p;
    return nullptr;
}

void PredefinedPunches::Load(std::span<const std::uint8_t> bytes) {
    // A set half read would be saved back after the next edit and lose the rest: all or nothing.
    punches_.clear();
    ArchiveReader ar(bytes);
    const std::size_t n = ar.WithinLimit(ar.Count(kMinPunchSize), kMaxPunches);
    std::vector<CStandardPunch> read;
    for (std::size_t i = 0; i < n; ++i) {
        CStandardPunch p;
        p.code = ar.String();
        p.pattern.Read(ar);
        read.push_back(std::move(p));
    }
    punches_ = std::move(read);
}

std::vector<std::uint8_t> PredefinedPunches::Save() const {
    ArchiveWriter ar;
    ar.Count(punches_.size());
    for (const CStandardPunch& p : punches_) {
        ar.String(p.code);
        p.pattern.Write(ar);
    }
    return ar.Take();
}

DataFileResult LoadPunchesFile(PredefinedPunches& punches, const std::string& path) {
    const auto error = ReadDataFile(path, [&](const auto& bytes) { punches.Load(bytes); });
    if (!error) return {true, false, {}};
    punches.Clear();
    return {false, error->systemError() == ENOENT, error->what()};
}

DataFileResult LoadPunches(PredefinedPunches& punches, const DataDirectories& dirs) {
    return LoadPunchesFile(punches, DataFileToRead(dirs, PredefinedPunches::kFileName));
}

DataFileResult SavePunchesFile(const PredefinedPunches& punches, const std::string& path) {
    const auto error = WriteDataFile(path, [&] { return punches.Save(); });
    return error ? DataFileResult{false, false, error->what()} : DataFileResult{true, false, {}};
}

DataFileResult SavePunches(const PredefinedPunches& punches, const DataDirectories& dirs) {
    return SavePunchesFile(punches, DataFileToWrite(dirs, PredefinedPunches::kFileName));
}

std::string EmptyPunchesNote(const PredefinedPunches& punches, const DataDirectories& dirs) {
    if (!punches.empty()) return {};
    const std::string path = DataFileToRead(dirs, PredefinedPunches::kFileName);
    if (IsFile(path)) return ExistingFileNote(path);
    std::string note = Strings::Format(Text::NoPunchesFileNotFound, {PredefinedPunches::kFileName}) + "\n" +
                       Strings::text(Text::PunchesLookedForIn);
    for (const std::string& place : DataFilePlaces(dirs))
        note += "\n" + place;
    return note;
}

std::string EmptyPunchesNote(const PredefinedPunches& punches, const std::string& path) {
    if (!punches.empty()) return {};
    return IsFile(path) ? ExistingFileNote(path) : Strings::Format(Text::NoPunchesFileNotFound, {path});
}

PunchPattern ControlPattern(const CControl& control, const PredefinedPunches& punches) {
    if (!control.usesPredefinedPunch) return control.punch;
    if (const CStandardPunch* p = punches.Find(control.Code())) return p->pattern;
    return PunchPattern(PunchPattern::kConventionalBytes);
}
