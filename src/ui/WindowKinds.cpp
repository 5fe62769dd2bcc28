// The window-kind table: MDI children made from the registered factories, one per kind, event
// and (for editors) record.
#include "ui/WindowKinds.h"

#include "ui/WindowArrangement.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

int Index(WindowKind kind) {
    return static_cast<int>(kind) - 1;
}

// Editors are opened once per record; every other kind once per event.
bool IsEditor(WindowKind kind) {
    return kind == WindowKind::ControlEditor || kind == WindowKind::CourseEditor ||
           kind == WindowKind::ClassEditor;
}

// A dialog-like child: no sizing border and no maximise box; it keeps the size its view asks for.
void MakeDialogFrame(QMdiSubWindow& window) {
    window.setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    if (QLayout* layout = window.layout()) layout->setSizeConstraint(QLayout::SetFixedSize);
    window.adjustSize();
    window.setFixedSize(window.size());
}

// A sizable window starts big enough to work in (a grid's own size hint is a few rows), within
// the area when it is on screen.
void GiveRoom(QMdiSubWindow& window, const QMdiArea& area) {
    QSize size = window.sizeHint().expandedTo(QSize(640, 440));
    if (area.isVisible()) size = size.boundedTo(area.viewport()->size());
    window.resize(size);
}

} // namespace

WindowKindTable::WindowKindTable(QMdiArea& area) : QObject(&area), area_(area) {}

void WindowKindTable::Register(WindowKind kind, FrameKind frame, WindowFactory factory) {
    Entry& e = entries_.at(static_cast<std::size_t>(Index(kind)));
    if (!e.registered) order_.push_back(kind);
    e = Entry{true, frame, std::move(factory)};
}

bool WindowKindTable::IsRegistered(WindowKind kind) const {
    const int i = Index(kind);
    return i >= 0 && i < kWindowKindCount && entries_[static_cast<std::size_t>(i)].registered;
}

QMdiSubWindow* WindowKindTable::Open(WindowKind kind, EventDocument& doc, COrvaneObject* record) {
    if (!IsRegistered(kind)) return nullptr;
    if (QMdiSubWindow* open = Find(kind, doc, record)) {
        WindowArrangement::Activate(area_, *open);
        return open;
    }
    const Entry& e = entries_[static_cast<std::size_t>(Index(kind))];
    if (!e.factory) return nullptr;
    QWidget* view = e.factory(doc, record);
    if (!view) return nullptr;

    auto* window = new QMdiSubWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The sub-window follows the view's own title (QMdiSubWindow tracks later changes of it).
    window->setWidget(view);
    window->setWindowTitle(view->windowTitle());
    if (!view->testAttribute(Qt::WA_SetWindowIcon)) window->setWindowIcon(area_.window()->windowIcon());
    if (e.frame == FrameKind::Dialog)
        MakeDialogFrame(*window);
    else
        GiveRoom(*window, area_);
    // A hidden area places its windows only when it is shown, by a size it does not have yet;
    // a window opened before then (the file of the command line) starts in the top left corner.
    if (!area_.isVisible()) window->move(0, 0);
    area_.addSubWindow(window);
    open_.push_back({window, kind, &doc, IsEditor(kind) ? record : nullptr});
    connect(window, &QObject::destroyed, this, &WindowKindTable::Forget);
    window->show();
    // The area places new windows without regard to their size, and on a crowded area right on
    // top of another window.
    if (area_.isVisible())
        WindowArrangement::PlaceNew(area_, *window);
    else if (window->x() < 0 || window->y() < 0)
        window->move(std::max(0, window->x()), std::max(0, window->y()));
    WindowArrangement::Activate(area_, *window);
    return window;
}

QMdiSubWindow* WindowKindTable::Find(WindowKind kind, const EventDocument& doc,
                                     const COrvaneObject* record) const {
    const COrvaneObject* wanted = IsEditor(kind) ? record : nullptr;
    for (const Open_& o : open_)
        if (o.kind == kind && o.doc == &doc && o.record == wanted) return o.window;
    return nullptr;
}

std::vector<QMdiSubWindow*> WindowKindTable::WindowsOf(const EventDocument& doc) const {
    std::vector<QMdiSubWindow*> windows;
    QMdiSubWindow* form = nullptr;
    for (const Open_& o : open_) {
        if (o.doc != &doc) continue;
        if (o.kind == WindowKind::EventForm)
            form = o.window;
        else
            windows.push_back(o.window);
    }
    if (form) windows.push_back(form);
    return windows;
}

EventDocument* WindowKindTable::DocumentOf(const QMdiSubWindow* window) const {
    for (const Open_& o : open_)
        if (o.window == window) return o.doc;
    return nullptr;
}

void WindowKindTable::Follow(const QWidget* view, const COrvaneObject* record) {
    for (Open_& o : open_)
        if (o.window->widget() == view && IsEditor(o.kind)) o.record = record;
}

void WindowKindTable::CloseFor(const COrvaneObject& record) {
    std::vector<QMdiSubWindow*> closing;
    for (const Open_& o : open_)
        if (o.record == &record) closing.push_back(o.window);
    for (QMdiSubWindow* w : closing) {
        // Forgotten at once, so that nothing finds a window whose record is going; deleted
        // later, because the request may come from inside that very window.
        Forget(w);
        w->hide();
        w->deleteLater();
    }
}

void WindowKindTable::Forget(QObject* window) {
    std::erase_if(open_, [window](const Open_& o) { return o.window == window; });
}
