// Fuzz target: any bytes offered as a record clipboard block of each kind are read or refused
// cleanly, a refused block gives no records, and whatever is read encodes to a block that reads
// back to the same records.
#include "model/EventDocument.h"
#include "model/RecordClipboard.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

template <class T> std::vector<const T*> View(const std::vector<std::unique_ptr<T>>& records) {
    std::vector<const T*> v;
    for (const auto& r : records)
        v.push_back(r.get());
    return v;
}

template <class T, class Decode, class Encode>
void Check(std::span<const std::uint8_t> bytes, EventDocument& doc, Decode decode, Encode encode) {
    auto first = decode(bytes, &doc);
    if (!first.ok()) {
        if (!first.records.empty()) std::abort();
        return;
    }
    const auto block = encode(View<T>(first.records));
    auto again = decode(block, &doc);
    if (!again.ok() || again.records.size() != first.records.size()) std::abort();
    if (encode(View<T>(again.records)) != block) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static EventDocument doc;
    const std::span<const std::uint8_t> bytes(data, size);
    Check<CControl>(bytes, doc, RecordClipboard::DecodeControls, RecordClipboard::EncodeControls);
    Check<CCourse>(bytes, doc, RecordClipboard::DecodeCourses, RecordClipboard::EncodeCourses);
    Check<CClass>(bytes, doc, RecordClipboard::DecodeClasses, RecordClipboard::EncodeClasses);
    return 0;
}
