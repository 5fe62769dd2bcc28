// Course length: typed, or calculated from the straight legs between control centres.
#include "model/Course.h"

#include "model/EventDocument.h"
#include "platform/MulDiv.h"
#include "platform/ScanInt.h"

#include <cmath>

std::int32_t CCourse::GetLength(std::int32_t variation) const {
    if (useCalculatedLength)
        return GetCalculatedLength(variation);
    std::string text = length;
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return ScanInt(text);
}

std::int32_t CCourse::GetCalculatedLength(std::int32_t variation) const {
    if (!GetDocument())
        return 0;
    // The control list leaves out a finish that names no control; a length without its last
    // leg would look right and be wrong, so such a course has no calculated length.
    if (!GetDocument()->FindControl(finish))
        return 0;
    const VariationControlList list = VariationControls(variation, 0);
    if (list.items.empty() || !list.items.front().control)
        return 0;
    // 32-bit sum as the length has always been kept; wraps rather than overflowing.
    std::uint32_t sum = 0;
    for (std::size_t i = 1; i < list.items.size(); ++i) {
        const CControl* prev = list.items[i - 1].control;
        const CControl* here = list.items[i].control;
        if (!here)
            return 0;
        const double dx = double(prev->position.x) - double(here->position.x);
        const double dy = double(prev->position.y) - double(here->position.y);
        sum += static_cast<std::uint32_t>(static_cast<std::int64_t>(std::sqrt(dx * dx + dy * dy)));
    }
    return MulDiv(static_cast<std::int32_t>(sum), GetDocument()->GetMapScale(), 10000);
}
