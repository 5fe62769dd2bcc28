#include "views/CourseEntryDrawing.h"

namespace {

// Branch centres 0.9 line heights apart, centred on the middle of the line.
std::vector<double> BranchCentres(const CourseEntry& e, const EntryLineBox& box) {
    const int n = e.IsBranched() ? e.BranchCount() : 1;
    const double middle = box.left + box.width / 2;
    std::vector<double> xs;
    for (int k = 0; k < n; ++k)
        xs.push_back(middle + (k - (n - 1) / 2.0) * 0.9 * box.height);
    return xs;
}

// The joins between entry `upper` (its line's top at `top`) and the entry below it: between
// two entries of the same kind, a stroke per branch from the bottom of one circle to the top of
// the next; between an ordinary entry and a fork, a fan from the single circle to each branch.
void Join(const CourseEntry& upper, const CourseEntry& lower, double top, const EntryLineBox& box,
          std::vector<EntryLineShapes::Segment>& out) {
    const double h = box.height;
    const double bottom = top + 0.9 * h;  // bottom of the upper circles
    const double nextTop = top + 1.1 * h; // top of the lower circles
    const std::vector<double> up = BranchCentres(upper, box);
    const std::vector<double> down = BranchCentres(lower, box);
    if (upper.IsBranched() == lower.IsBranched()) {
        for (std::size_t k = 0; k < up.size() && k < down.size(); ++k)
            out.push_back({up[k], bottom, down[k], nextTop});
    } else if (!upper.IsBranched()) {
        for (const double x : down)
            out.push_back({up[0], bottom, x, nextTop});
    } else {
        for (const double x : up)
            out.push_back({x, bottom, down[0], nextTop});
    }
}

} // namespace

EntryLineShapes EntryLineDrawing(const std::vector<CourseEntry>& entries, std::size_t line,
                                 const EntryLineBox& box) {
    EntryLineShapes shapes;
    if (line >= entries.size()) return shapes;
    const CourseEntry& e = entries[line];
    const double h = box.height;
    const double cy = box.top + h / 2;
    shapes.number = std::to_string(line + 1);

    const std::vector<double> xs = BranchCentres(e, box);
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const std::string& code = e.codes[k];
        if (code.empty())
            shapes.segments.push_back({xs[k], cy - 0.4 * h, xs[k], cy + 0.4 * h});
        else
            shapes.circles.push_back({xs[k], cy, 0.8 * h, code});
    }
    if (line > 0) Join(entries[line - 1], e, box.top - h, box, shapes.segments);
    if (line + 1 < entries.size()) Join(e, entries[line + 1], box.top, box, shapes.segments);
    return shapes;
}
