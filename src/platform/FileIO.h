// Whole-file reads and atomic writes.
#pragma once

#include <cstdint>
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
