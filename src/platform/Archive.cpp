// Little-endian archive primitives; integers are put together byte by byte.
#include "platform/Archive.h"

#include "platform/FileError.h"
#include "platform/Strings.h"

#include <cstring>

namespace {
[[noreturn]] void EndsEarly() {
    throw FileError::BadFormat(Text::FileEndsEarly);
}
[[noreturn]] void CountTooLarge() {
    throw FileError::BadFormat(Text::CountBeyondFile);
}
} // namespace

const std::uint8_t* ArchiveReader::Take(std::size_t n) {
    if (n > Remaining()) EndsEarly();
    const std::uint8_t* p = data_.data() + pos_;
    pos_ += n;
    return p;
}

std::uint8_t ArchiveReader::U8() {
    return *Take(1);
}

std::uint16_t ArchiveReader::U16() {
    const auto* p = Take(2);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ArchiveReader::U32() {
    const auto* p = Take(4);
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

std::uint64_t ArchiveReader::U64() {
    const std::uint64_t lo = U32();
    const std::uint64_t hi = U32();
    return lo | (hi << 32);
}

Point ArchiveReader::ReadPoint() {
    Point p;
    p.x = I32();
    p.y = I32();
    return p;
}

Rect ArchiveReader::ReadRect() {
    Rect r;
    r.left = I32();
    r.top = I32();
    r.right = I32();
    r.bottom = I32();
    return r;
}

std::string ArchiveReader::RawString() {
    std::size_t len = U8();
    if (len == 0xFF) {
        len = U16();
        if (len == 0xFFFF) len = U32();
    }
    const auto* p = Take(len);
    return std::string(reinterpret_cast<const char*>(p), len);
}

std::string ArchiveReader::String() {
    return ToUtf8(RawString(), cp_);
}

void ArchiveReader::Bytes(std::uint8_t* out, std::size_t n) {
    const auto* p = Take(n);
    if (n) std::memcpy(out, p, n);
}

std::size_t ArchiveReader::CheckCount(std::uint64_t n, std::size_t minItemSize) {
    if (minItemSize == 0) minItemSize = 1;
    if (n > Remaining() / minItemSize) CountTooLarge();
    return static_cast<std::size_t>(n);
}

namespace {
FileError ListTooLong(FileErrorKind kind, std::size_t limit) {
    return FileError(kind, {}, Strings::Format(Text::ListTooLong, {std::to_string(limit)}));
}
} // namespace

std::size_t ArchiveReader::WithinLimit(std::size_t n, std::size_t limit) {
    if (n > limit) throw ListTooLong(FileErrorKind::Format, limit);
    return n;
}

void ArchiveWriter::WithinLimit(std::size_t n, std::size_t limit) {
    if (n > limit) throw ListTooLong(FileErrorKind::Write, limit);
}

std::size_t ArchiveReader::Count(std::size_t minItemSize) {
    std::uint64_t n = U16();
    if (n == 0xFFFF) n = U32();
    return CheckCount(n, minItemSize);
}

std::size_t ArchiveReader::CountI32(std::size_t minItemSize) {
    const std::int32_t n = I32();
    if (n < 0) CountTooLarge();
    return CheckCount(static_cast<std::uint64_t>(n), minItemSize);
}

void ArchiveReader::Skip(std::size_t n) {
    Take(n);
}

void ArchiveReader::Seek(std::size_t pos) {
    if (pos > data_.size()) EndsEarly();
    pos_ = pos;
}

void ArchiveWriter::U16(std::uint16_t v) {
    out_.push_back(static_cast<std::uint8_t>(v));
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ArchiveWriter::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ArchiveWriter::U64(std::uint64_t v) {
    U32(static_cast<std::uint32_t>(v));
    U32(static_cast<std::uint32_t>(v >> 32));
}

void ArchiveWriter::WritePoint(Point p) {
    I32(p.x);
    I32(p.y);
}

void ArchiveWriter::WriteRect(const Rect& r) {
    I32(r.left);
    I32(r.top);
    I32(r.right);
    I32(r.bottom);
}

void ArchiveWriter::RawString(std::string_view bytes) {
    const std::size_t len = bytes.size();
    if (len < 0xFF) {
        U8(static_cast<std::uint8_t>(len));
    } else if (len < 0xFFFE) {
        U8(0xFF);
        U16(static_cast<std::uint16_t>(len));
    } else {
        U8(0xFF);
        U16(0xFFFF);
        U32(static_cast<std::uint32_t>(len));
    }
    out_.insert(out_.end(), bytes.begin(), bytes.end());
}

void ArchiveWriter::String(std::string_view utf8) {
    bool ascii = true;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        RawString(utf8);
    else
        RawString(FromUtf8Lossy(utf8, cp_));
}

void ArchiveWriter::Count(std::size_t n) {
    if (n < 0xFFFF) {
        U16(static_cast<std::uint16_t>(n));
    } else {
        U16(0xFFFF);
        U32(static_cast<std::uint32_t>(n));
    }
}
