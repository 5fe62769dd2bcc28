// The record clipboard block: encoding the copied records and checking every count and size
// of a block before any record is handed out.
#include "model/RecordClipboard.h"

#include "model/EventDocument.h"
#include "platform/Archive.h"
#include "platform/FileError.h"

#include <limits>

namespace RecordClipboard {
namespace {

constexpr std::size_t kHeaderSize = 8; // the byte count and the record count

// The fewest bytes each kind takes in its stored form (empty strings, no entries, no own
// punch), so that a record count the block cannot hold is refused before anything is made.
template <class T> constexpr std::size_t MinRecordSize();
template <> constexpr std::size_t MinRecordSize<CControl>() {
    // code, position, type, marked, gaps, number offset, free text, 7 columns, flags, EMIT code
    return 1 + 8 + 2 + 2 + 4 + 8 + 1 + 7 * 3 + 1 + 1 + 4;
}
template <> constexpr std::size_t MinRecordSize<CCourse>() {
    // name, length, calculated flag, climb, print as text, start, finish, entry count
    return 1 + 1 + 1 + 1 + 4 + 1 + 1 + 2;
}
template <> constexpr std::size_t MinRecordSize<CClass>() {
    return 1 + 1 + 4 + 4;
}

void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

template <class T> std::vector<std::uint8_t> Encode(const std::vector<const T*>& records) {
    ArchiveWriter ar;
    ar.U32(0); // byte count, known at the end
    ar.U32(static_cast<std::uint32_t>(records.size()));
    for (const T* r : records) {
        T copy(*r); // a control normalises its type while it writes
        copy.Serialize(ar);
    }
    auto block = ar.Take();
    if (block.size() > std::numeric_limits<std::uint32_t>::max()) return {};
    PutU32(block, 0, static_cast<std::uint32_t>(block.size()));
    return block;
}

template <class T> Decoded<T> Decode(std::span<const std::uint8_t> block, EventDocument* doc) {
    Decoded<T> result;
    if (block.size() < kHeaderSize) {
        result.error = "The block is shorter than its header.";
        return result;
    }
    ArchiveReader header(block);
    const std::uint32_t size = header.U32();
    const std::uint32_t count = header.U32();
    if (size < kHeaderSize) {
        result.error = "The block's byte count is smaller than its header.";
        return result;
    }
    // A clipboard may hand out more bytes than were put there; never fewer.
    if (size > block.size()) {
        result.error = "The block is shorter than its byte count says.";
        return result;
    }
    ArchiveReader ar(block.first(size));
    ar.Skip(kHeaderSize);
    if (count > ar.Remaining() / MinRecordSize<T>()) {
        result.error = "The block cannot hold the records its count says.";
        return result;
    }
    // A record takes many times its stored size; no event list holds more than this.
    if (count > EventDocument::kMaxListLength) {
        result.error = "The block holds more records than an event can.";
        return result;
    }
    std::vector<std::unique_ptr<T>> records;
    try {
        records.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            auto r = std::make_unique<T>(doc);
            r->Serialize(ar, EventDocument::kCurrentVersion);
            records.push_back(std::move(r));
        }
    } catch (const FileError&) {
        result.error = "The block ends inside a record or holds fewer records than its count says.";
        return result;
    } catch (const std::bad_alloc&) {
        result.error = "There is not memory enough for the records of the block.";
        return result;
    }
    if (!ar.AtEnd()) {
        result.error = "The block holds more than the records its count says.";
        return result;
    }
    result.records = std::move(records);
    return result;
}

} // namespace

std::vector<std::uint8_t> EncodeControls(const std::vector<const CControl*>& records) {
    return Encode(records);
}
std::vector<std::uint8_t> EncodeCourses(const std::vector<const CCourse*>& records) {
    return Encode(records);
}
std::vector<std::uint8_t> EncodeClasses(const std::vector<const CClass*>& records) {
    return Encode(records);
}

Decoded<CControl> DecodeControls(std::span<const std::uint8_t> block, EventDocument* doc) {
    return Decode<CControl>(block, doc);
}
Decoded<CCourse> DecodeCourses(std::span<const std::uint8_t> block, EventDocument* doc) {
    return Decode<CCourse>(block, doc);
}
Decoded<CClass> DecodeClasses(std::span<const std::uint8_t> block, EventDocument* doc) {
    return Decode<CClass>(block, doc);
}

} // namespace RecordClipboard
