// Standard messages of file failures, with the file's name and the reason beneath them.
#include "platform/FileError.h"

#include "platform/Strings.h"

#include <cerrno>
#include <cstring>

namespace {

std::string Headline(FileErrorKind kind, const std::string& path) {
    switch (kind) {
    case FileErrorKind::Format:
        return Strings::text(Text::UnexpectedFormat);
    case FileErrorKind::Open:
        return Strings::text(Text::FailedToOpen);
    case FileErrorKind::Read:
        return Strings::Format(Text::ReadError, {path});
    case FileErrorKind::DiskFull:
        return Strings::text(Text::DiskFull);
    case FileErrorKind::Write:
        return Strings::Format(Text::WriteError, {path});
    case FileErrorKind::OutOfMemory:
        return Strings::text(Text::OutOfMemory);
    }
    return Strings::text(Text::UnexpectedFormat);
}

bool HeadlineNamesTheFile(FileErrorKind kind) {
    return kind == FileErrorKind::Read || kind == FileErrorKind::Write;
}

} // namespace

std::string FileErrorText(FileErrorKind kind, const std::string& path, const std::string& reason) {
    std::string text = Headline(kind, path);
    // The second line: "file: reason", the reason alone where the headline names the file.
    std::string detail = HeadlineNamesTheFile(kind) ? std::string() : path;
    if (!reason.empty()) detail += (detail.empty() ? "" : ": ") + reason;
    return detail.empty() ? text : text + "\n" + detail;
}

FileError::FileError(FileErrorKind kind, std::string path, std::string reason)
    : std::runtime_error(FileErrorText(kind, path, reason)), kind_(kind), path_(std::move(path)),
      reason_(std::move(reason)) {}

FileError FileError::Of(FileErrorKind kind, const std::string& path, const std::string& reason) {
    return FileError(kind, path, reason);
}

FileError FileError::BadFormat(Text reasonText) {
    return FileError(FileErrorKind::Format, {}, Strings::text(reasonText));
}

FileError FileError::NoMemory(const std::string& path) {
    return FileError(FileErrorKind::OutOfMemory, path, SystemReason(ENOMEM));
}

FileError FileError::FromErrno(FileErrorKind kind, const std::string& path, int err) {
    FileError e(kind, path, SystemReason(err));
    e.systemError_ = err;
    return e;
}

FileError FileError::InFile(const std::string& path) const {
    if (!path_.empty()) return *this;
    FileError e(kind_, path, reason_);
    e.systemError_ = systemError_;
    return e;
}

std::string FileError::Detail() const {
    if (path_.empty() || reason_.empty()) return path_ + reason_;
    return path_ + ": " + reason_;
}

std::string SystemReason(int err) {
    char buffer[256];
    // GNU strerror_r may return a static text instead of filling the buffer.
    return ::strerror_r(err, buffer, sizeof buffer);
}
