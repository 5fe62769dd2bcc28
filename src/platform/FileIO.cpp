// File access through POSIX calls: fsync and rename are what make a save safe.
#include "platform/FileIO.h"

#include "platform/FileError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
};

// A descriptor for reading, never one of a folder.
int OpenForReading(const std::string& path, struct stat& st) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError::FromErrno(FileErrorKind::Open, path, errno);
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw FileError::FromErrno(FileErrorKind::Open, path, EISDIR);
    }
    return fd;
}

} // namespace

void CheckReadable(const std::string& path) {
    struct stat st {};
    const Closer closer{OpenForReading(path, st)};
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    struct stat st {};
    const int fd = OpenForReading(path, st);
    const Closer closer{fd};
    std::vector<std::uint8_t> data;
    try {
        if (S_ISREG(st.st_mode) && st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
        std::uint8_t buf[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw FileError::FromErrno(FileErrorKind::Read, path, errno);
            if (n == 0) break;
            data.insert(data.end(), buf, buf + n);
        }
    } catch (const std::bad_alloc&) {
        throw FileError::NoMemory(path);
    }
    return data;
}

namespace {

[[noreturn]] void Fail(int err, const std::string& path) {
    throw FileError::FromErrno(
        err == ENOSPC || err == EDQUOT ? FileErrorKind::DiskFull : FileErrorKind::Write, path, err);
}

} // namespace

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) Fail(errno, path);
    // mkstemp makes the file private; give it the target's mode, or the usual one for a new file.
    struct stat st {};
    mode_t mode;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(tmp.c_str());
            Fail(err, path);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        Fail(err, path);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        Fail(err, path);
    }
}

std::optional<FileError> ReadDataFile(const std::string& path,
                                      const std::function<void(const std::vector<std::uint8_t>&)>& take) {
    try {
        take(ReadWholeFile(path));
        return std::nullopt;
    } catch (const FileError& e) {
        return e.InFile(path);
    } catch (const std::bad_alloc&) {
        return FileError::NoMemory(path);
    }
}

std::optional<FileError> WriteDataFile(const std::string& path,
                                       const std::function<std::vector<std::uint8_t>()>& make) {
    try {
        WriteFileAtomically(path, make());
        return std::nullopt;
    } catch (const FileError& e) {
        return e.InFile(path);
    } catch (const std::bad_alloc&) {
        return FileError::NoMemory(path);
    }
}
