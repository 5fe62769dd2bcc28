// Whole-file reads and atomic writes.
#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The file's bytes; throws FileError (Open, Read or OutOfMemory) naming the file and the reason.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// Throws FileError(Open) naming the file and the reason when it cannot be opened for reading,
// for readers that open the file themselves.
void CheckReadable(const std::string& path);

// Writes a temporary file beside path, flushes it to disk and renames it over path, so a
// failure leaves the previous file as it was. Throws FileError(DiskFull or Write).
void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// For the data files beside the program: reads path and hands its bytes to take, which throws
// FileError on bytes it cannot use, or writes the bytes make gives. A failure, memory running
// out included, comes back as the error, naming the file.
std::optional<FileError> ReadDataFile(const std::string& path,
                                      const std::function<void(const std::vector<std::uint8_t>&)>& take);
std::optional<FileError> WriteDataFile(const std::string& path,
                                       const std::function<std::vector<std::uint8_t>()>& make);
