// Reading and writing the little-endian binary form shared by the event file, the symbol
// library, the punch file and the clipboard records.
#pragma once

#include "platform/CodePage.h"
#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads from a byte buffer it does not own. Every read is checked against the end of the
// buffer; a short buffer or an impossible count throws FileError(Format) with the reason.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const std::uint8_t> data, CodePage cp = CodePage::Windows1252)
        : data_(data), cp_(cp) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::uint64_t U64();
    Point ReadPoint();
    Rect ReadRect();
    bool Bool8() { return U8() != 0; }

    // A length-prefixed string in the archive's code page, returned as UTF-8.
    std::string String();
    // The same string as its raw bytes.
    std::string RawString();
    void Bytes(std::uint8_t* out, std::size_t n);

    // A 16-bit count, or 0xFFFF and a 32-bit count. Each counted item takes at least
    // minItemSize bytes, so a count the rest of the buffer cannot hold is refused at once.
    std::size_t Count(std::size_t minItemSize = 1);
    // A signed 32-bit count checked the same way.
    std::size_t CountI32(std::size_t minItemSize = 1);
    // Checks a count read some other way.
    std::size_t CheckCount(std::uint64_t n, std::size_t minItemSize);
    // A count of a list whose items take much more memory than file: it must also stay within
    // the longest list the program keeps, or the file is refused before anything is built.
    static std::size_t WithinLimit(std::size_t n, std::size_t limit);

    void Skip(std::size_t n);
    void Seek(std::size_t pos);
    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }

private:
    const std::uint8_t* Take(std::size_t n);

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    CodePage cp_;
};

// Appends to a byte vector.
class ArchiveWriter {
public:
    explicit ArchiveWriter(CodePage cp = CodePage::Windows1252) : cp_(cp) {}

    void U8(std::uint8_t v) { out_.push_back(v); }
    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void U64(std::uint64_t v);
    void WritePoint(Point p);
    void WriteRect(const Rect& r);
    void Bool8(bool v) { U8(v ? 1 : 0); }

    // A UTF-8 string stored in the archive's code page; a character the code page cannot
    // hold is written as '?' (input is checked where it is typed, so this is a last resort).
    void String(std::string_view utf8);
    void RawString(std::string_view bytes);
    void Bytes(const std::uint8_t* p, std::size_t n) { out_.insert(out_.end(), p, p + n); }
    void Count(std::size_t n);
    // Refuses to write a list longer than a reader accepts: FileError(Write) with the reason.
    static void WithinLimit(std::size_t n, std::size_t limit);

    std::vector<std::uint8_t>& Data() { return out_; }
    std::vector<std::uint8_t> Take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
    CodePage cp_;
};
