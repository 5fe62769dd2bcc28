// Tile and cascade of our own: QMdiArea's tiling grows the main window until every window fits
// at its minimum size, and its cascade lets windows run past the bottom of the area.
#include "ui/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The windows an arrangement moves, in the given order: shown and not minimised (minimised
// windows keep their place at the bottom). A maximised window is restored first.
std::vector<QMdiSubWindow*> Arranged(const QMdiArea& area, QMdiArea::WindowOrder order) {
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area.subWindowList(order)) {
        if (w->isHidden() || w->isMinimized()) continue;
        if (w->isMaximized()) w->showNormal();
        windows.push_back(w);
    }
    return windows;
}

bool Resizable(const QMdiSubWindow& w) {
    return w.minimumSize() != w.maximumSize();
}

// The smallest size a resizable window can take and still show its contents.
QSize Smallest(const QMdiSubWindow& w) {
    return w.minimumSizeHint().expandedTo(w.minimumSize());
}

// How far a cascaded window steps from the one before: its title bar stays in sight.
int Step(const QMdiArea& area) {
    return std::max(20, area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &area) + 4);
}

QSize Room(const QMdiArea& area) {
    return area.viewport()->size();
}

// The rectangle moved inside the room, never past the left or top edge (where the title bar
// could not be reached) when it is bigger than the room.
QRect Inside(QRect r, const QSize& room) {
    r.moveLeft(std::max(0, std::min(r.x(), room.width() - r.width())));
    r.moveTop(std::max(0, std::min(r.y(), room.height() - r.height())));
    return r;
}

// Inside the room and on a corner no window in `taken` has, stepping diagonally away from
// where it was asked for; a window exactly on another one would hide it.
QRect FreeCorner(const QRect& wanted, const QSize& room, const std::vector<QPoint>& taken, int step) {
    const auto free = [&taken](const QRect& r) {
        return std::find(taken.begin(), taken.end(), r.topLeft()) == taken.end();
    };
    const QRect inside = Inside(wanted, room);
    if (free(inside)) return inside;
    for (int k = 1; k < 200; ++k) {
        for (const int sign : {1, -1}) {
            const QRect moved = Inside(wanted.translated(sign * k * step, sign * k * step), room);
            if (free(moved)) return moved;
        }
    }
    return inside;
}

// The first field of the view that takes the keyboard by Tab.
QWidget* FirstField(QWidget& view) {
    for (QWidget* w = view.nextInFocusChain(); w && w != &view; w = w->nextInFocusChain()) {
        if (view.isAncestorOf(w) && w->isVisibleTo(&view) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

} // namespace

namespace WindowArrangement {

void Tile(QMdiArea& area) {
    const std::vector<QMdiSubWindow*> windows = Arranged(area, QMdiArea::CreationOrder);
    if (windows.empty()) return;
    const QSize room = Room(area);
    const int count = static_cast<int>(windows.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    const QSize cell(room.width() / columns, room.height() / rows);
    const int step = Step(area);
    std::vector<QPoint> taken;
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow& w = *windows[static_cast<std::size_t>(i)];
        const QPoint corner((i % columns) * cell.width(), (i / columns) * cell.height());
        const QSize size = Resizable(w) ? cell.expandedTo(Smallest(w)) : w.size();
        w.setGeometry(FreeCorner(QRect(corner, size), room, taken, step));
        taken.push_back(w.pos());
    }
    // A dialog-like window bigger than its cell reaches into others: it goes beneath, so that
    // every resizable window shows whole. The active window stays on top.
    for (const bool resizable : {false, true})
        for (QMdiSubWindow* w : windows)
            if (Resizable(*w) == resizable) w->raise();
    if (QMdiSubWindow* active = area.currentSubWindow()) active->raise();
}

void Cascade(QMdiArea& area) {
    // Bottom of the stack first, so that the active window ends on top where it was.
    const std::vector<QMdiSubWindow*> windows = Arranged(area, QMdiArea::StackingOrder);
    const QSize room = Room(area);
    const int step = Step(area);
    // Resizable windows all take one size, small enough for the whole cascade to fit in one run
    // where it can, and leaving a strip of every window beneath in sight.
    const int deepest = static_cast<int>(windows.size()) - 1;
    const QSize common = QSize(room.width() - deepest * step, room.height() - deepest * step)
                             .boundedTo(room * 3 / 4)
                             .expandedTo(room / 2);
    std::vector<QPoint> taken;
    int depth = 0;
    int column = 0;
    for (QMdiSubWindow* w : windows) {
        const QSize size = Resizable(*w) ? common.expandedTo(Smallest(*w)) : w->size();
        if (depth > 0 && depth * step + size.height() > room.height()) {
            depth = 0; // back to the top, a little to the right of the first run
            ++column;
        }
        const QPoint corner((depth + 2 * column) * step, depth * step);
        w->setGeometry(FreeCorner(QRect(corner, size), room, taken, step));
        taken.push_back(w->pos());
        w->raise();
        ++depth;
    }
}

void PlaceNew(QMdiArea& area, QMdiSubWindow& window) {
    std::vector<QPoint> taken;
    for (const QMdiSubWindow* w : area.subWindowList())
        if (w != &window && w->isVisible() && !w->isMinimized()) taken.push_back(w->pos());
    window.setGeometry(FreeCorner(window.geometry(), Room(area), taken, Step(area)));
}

void Activate(QMdiArea& area, QMdiSubWindow& window) {
    if (window.isMinimized()) window.showNormal();
    area.setActiveSubWindow(&window);
    QWidget* view = window.widget();
    if (!view) return;
    // Where the person left off (or a refused field was focused), else where the view starts.
    QWidget* field = view->focusWidget();
    if (!field || field == view || !field->isVisibleTo(view) || !field->isEnabled())
        field = view->focusProxy() ? view->focusProxy() : FirstField(*view);
    (field ? field : view)->setFocus(Qt::OtherFocusReason);
}

} // namespace WindowArrangement
