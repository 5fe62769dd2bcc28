// Failures that end a load or a save; each carries the message the person is shown.
#pragma once

#include <stdexcept>
#include <string>

enum class FileErrorKind {
    Format,   // "Unexpected file format."
    Open,     // "Failed to open document."
    Read,     // a read error of the operating system
    DiskFull, // "Destination disk drive is full."
    Write,    // "An unexpected error occurred while writing %1."
};

class FileError : public std::runtime_error {
public:
    FileError(FileErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    FileErrorKind kind() const { return kind_; }

    // The error with the standard message of its kind; path fills %1 where the message has it.
    static FileError Of(FileErrorKind kind, const std::string& path = {});

private:
    FileErrorKind kind_;
};
