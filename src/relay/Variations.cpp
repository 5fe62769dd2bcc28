// Variation numbering, control lists, map parts and team visits of a course.
#include "relay/Variations.h"

#include "model/Control.h"
#include "model/Course.h"
#include "model/EventDocument.h"
#include "platform/Strings.h"

namespace {

bool IsNumberedType(int t) {
    return t == TypeNormal || t == TypeMarkedRoute || t == TypeMarkingToMapChange || t == TypeMapChange;
}

bool IsMapChangeType(int t) { return t == TypeMarkingToMapChange || t == TypeMapChange; }

} // namespace

std::string VariationCode(std::int64_t index, int base, int length) {
    std::string code;
    // Base 1 only ever comes with index 0; guard the loop anyway.
    if (base > 1)
        for (; index > 0; index /= base)
            code += static_cast<char>('A' + index % base);
    if (static_cast<int>(code.size()) < length)
        code.append(static_cast<std::size_t>(length) - code.size(), 'A');
    code.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
    return code;
}

std::int64_t CodeValue(const std::string& code, int base) {
    std::int64_t value = 0;
    for (auto it = code.rbegin(); it != code.rend(); ++it) {
        value = value * base + (*it - 'A');
        if (value > (std::int64_t{1} << 40))
            return std::int64_t{1} << 40; // far beyond any course; keeps the arithmetic defined
    }
    return value;
}

bool CCourse::IsValidVariation(std::int64_t index) const {
    if (index < 0)
        return false;
    const std::string code = VariationCode(index, relayLegs, groupCount);
    if (groupLimits.size() < code.size())
        return false;
    // An index whose digits do not all fit in groupCount letters is not a variation either.
    if (CodeValue(code, relayLegs) != index)
        return false;
    for (std::size_t g = 0; g < code.size(); ++g)
        if (code[g] < 'A' || code[g] > groupLimits[g])
            return false;
    return true;
}

bool CCourse::FindVariation(std::int32_t& index) const {
    const std::int64_t last = CodeValue(groupLimits, relayLegs);
    for (std::int64_t i = index < 0 ? 0 : index; i <= last; ++i) {
        if (IsValidVariation(i)) {
            index = static_cast<std::int32_t>(i);
            return true;
        }
    }
    return false;
}

std::vector<std::int32_t> CCourse::Variations() const {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 0; FindVariation(i); ++i)
        out.push_back(i);
    return out;
}

CControl* CCourse::Lookup(const std::string& code) const {
    return GetDocument() ? GetDocument()->FindControl(code) : nullptr;
}

void CCourse::GetVariationControls(std::int32_t index, int part, VariationControlList& list) const {
    list.items.clear();
    list.firstNumber = 0;
    const std::string code = VariationCode(index, relayLegs, groupCount);

    if (part == 0 || part == 1) {
        CControl* s = Lookup(start);
        if (s && s->type == TypeStart)
            list.items.push_back({start, s, VariationControl::kStart, 0});
    }

    std::size_t group = 0;
    bool previousOrdinary = true;
    int currentPart = 1;
    std::int32_t numbered = 0;
    bool previousMapChange = false;
    VariationControl previous;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (part != 0 && currentPart > part)
            break;
        const CourseEntry& e = entries[i];
        VariationControl item;
        if (e.IsBranched()) {
            if (previousOrdinary)
                ++group;
            int branch = 0;
            if (group >= 1 && group <= code.size())
                branch = code[group - 1] - 'A';
            if (branch < 0 || branch > 3)
                branch = 0;
            item = {e.codes[static_cast<std::size_t>(branch)], nullptr, static_cast<std::int32_t>(i), branch};
            previousOrdinary = false;
        } else {
            item = {e.codes[0], nullptr, static_cast<std::int32_t>(i), 0};
            previousOrdinary = true;
        }
        item.control = Lookup(item.code);
        const int t = item.control ? item.control->type : -1;
        if (!item.control || IsNumberedType(t))
            ++numbered;
        if (t == TypeStart || previousMapChange)
            ++currentPart;
        if (!item.code.empty() && (part == 0 || part == currentPart)) {
            if (part != 0 && previousMapChange && t != TypeStart) {
                // A part after a map change begins with the map-change control of the part before.
                list.firstNumber = numbered - 1;
                list.items.push_back(previous);
            }
            list.items.push_back(item);
            if (list.firstNumber == 0 && item.control && IsNumberedType(t))
                list.firstNumber = numbered;
        }
        previous = item;
        previousMapChange = item.control && IsMapChangeType(t);
    }

    if (part == 0 || part == currentPart) {
        CControl* f = Lookup(finish);
        if (f && f->IsFinish())
            list.items.push_back({finish, f, VariationControl::kFinish, 0});
    }
}

VariationControlList CCourse::VariationControls(std::int32_t index, int part) const {
    VariationControlList list;
    GetVariationControls(index, part, list);
    return list;
}

int CCourse::CountParts(std::int32_t index) const {
    const VariationControlList list = VariationControls(index, 0);
    bool mapChangeSeen = false;
    int parts = 0;
    for (const auto& item : list.items) {
        if (!item.control)
            continue;
        if (item.control->type == TypeStart && !mapChangeSeen) {
            ++parts;
        } else if (IsMapChangeType(item.control->type)) {
            ++parts;
            mapChangeSeen = true;
        }
    }
    return parts;
}

std::string CCourse::GetVariationLabel(std::int32_t index, bool shortForm) const {
    const std::string label =
        std::to_string(index) + " (" + VariationCode(index, relayLegs, groupCount) + ")";
    return shortForm ? label : Strings::text(Text::VariationLabel) + label;
}

std::string CCourse::GetVariationLength(std::int32_t index) const {
    if (useCalculatedLength)
        return std::to_string(static_cast<std::uint32_t>(GetCalculatedLength(index)));
    return length;
}

int CCourse::VisitsPerTeam(const std::string& code) const {
    if (code == start || code == finish)
        return relayLegs;
    for (const auto& e : entries) {
        if (!e.IsBranched()) {
            if (e.codes[0] == code)
                return relayLegs;
        } else {
            const std::size_t n = e.groupSize > 4 ? 4 : e.groupSize;
            for (std::size_t b = 0; b < n; ++b)
                if (e.codes[b] == code)
                    return relayLegs / (e.groupSize ? e.groupSize : 1);
        }
    }
    return 0;
}
