// Failures that end a load or a save: the standard text of their kind, then the file and why.
#pragma once

#include "platform/Strings.h"

#include <stdexcept>
#include <string>

enum class FileErrorKind {
    Format,      // "Unexpected file format."
    Open,        // "Failed to open document."
    Read,        // "An unexpected error occurred while reading %1."
    DiskFull,    // "Destination disk drive is full."
    Write,       // "An unexpected error occurred while writing %1."
    OutOfMemory, // "Out of memory."
};

class FileError : public std::runtime_error {
public:
    // path and reason may be empty: a reader of bytes knows no file, and its caller adds it.
    FileError(FileErrorKind kind, std::string path = {}, std::string reason = {});

    FileErrorKind kind() const { return kind_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    // The operating system's error number behind it; 0 when the file itself was at fault.
    int systemError() const { return systemError_; }

    static FileError Of(FileErrorKind kind, const std::string& path = {}, const std::string& reason = {});
    // "Unexpected file format." with the numbered text of the reason.
    static FileError BadFormat(Text reasonText);
    // Memory ran out while reading or writing path.
    static FileError NoMemory(const std::string& path = {});
    // The operating system's reason for the error number err ("No such file or directory").
    static FileError FromErrno(FileErrorKind kind, const std::string& path, int err);
    // The same error naming path, unless it names a file already.
    FileError InFile(const std::string& path) const;
    // The line beneath the standard text: "file: reason".
    std::string Detail() const;

private:
    FileErrorKind kind_;
    std::string path_;
    std::string reason_;
    int systemError_ = 0;
};

// What loading or saving one of the program's data files came to. The message, when not
// empty, is for the person; it names the file and the reason.
struct DataFileResult {
    bool ok = false;
    bool missing = false; // the file is not there at all: for some files an ordinary case
    std::string message;
};

// The system's text for an error number, in the language of the locale's messages.
std::string SystemReason(int err);

// The message for a failure that has no file: the standard text of kind and the reason.
std::string FileErrorText(FileErrorKind kind, const std::string& path, const std::string& reason);
