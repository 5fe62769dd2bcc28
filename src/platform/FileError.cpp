// Standard messages of file failures.
#include "platform/FileError.h"

#include "platform/Strings.h"

FileError FileError::Of(FileErrorKind kind, const std::string& path) {
    switch (kind) {
    case FileErrorKind::Format:
        return FileError(kind, Strings::text(Strings::UnexpectedFormat));
    case FileErrorKind::Open:
        return FileError(kind, Strings::text(Strings::FailedToOpen));
    case FileErrorKind::Read:
        return FileError(kind, Strings::Format(Strings::ReadError, {path}));
    case FileErrorKind::DiskFull:
        return FileError(kind, Strings::text(Strings::DiskFull));
    case FileErrorKind::Write:
        return FileError(kind, Strings::Format(Strings::WriteError, {path}));
    }
    return FileError(kind, Strings::text(Strings::UnexpectedFormat));
}
