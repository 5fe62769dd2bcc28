// The table of window kinds: the one place that opens a window of a kind on an event (and a
// record), or activates the one already open. Every window of the program registers here.
#pragma once

#include <QObject>

#include <array>
#include <functional>
#include <vector>

class COrvaneObject;
class EventDocument;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

// In the order the table registers them.
enum class WindowKind : int {
    EventForm = 1,
    ControlEditor,
    CourseEditor,
    ClassEditor,
    PrintDescriptions,
    PrintCards,
    AllSymbols,
    AllControls,
    DescriptionPreview,
    CourseLayoutEditor,
    CardPreview,
    ControlsListing,
    CoursesListing,
    ClassesListing,
    Relations,
    ConsistencyCheck,
    CourseVariations,
    TeamCombinations,
    PrintCourseLayouts,
    PlotCourseLayouts,
    PunchOverview,
};
inline constexpr int kWindowKindCount = 21;

// Dialog-like children have no sizing border and no maximise box; the others are ordinary
// sizable children. Either way the view sets its own title.
enum class FrameKind { Dialog, Sizable };

// Makes the view of a window; the table puts it into its MDI child. The view may be null when the
// window cannot be made (the table then opens nothing).
using WindowFactory = std::function<QWidget*(EventDocument& doc, COrvaneObject* record)>;

class WindowKindTable : public QObject {
    Q_OBJECT
public:
    explicit WindowKindTable(QMdiArea& area);

    void Register(WindowKind kind, FrameKind frame, WindowFactory factory);
    bool IsRegistered(WindowKind kind) const;
    // The kinds in the order they were registered.
    const std::vector<WindowKind>& RegisteredOrder() const { return order_; }

    // Activates the open window of the kind on doc (for editors: on the same record) or makes
    // one. Nothing when the kind is not registered or its factory makes nothing.
    QMdiSubWindow* Open(WindowKind kind, EventDocument& doc, COrvaneObject* record = nullptr);
    QMdiSubWindow* Find(WindowKind kind, const EventDocument& doc,
                        const COrvaneObject* record = nullptr) const;
    // Every window on the event, the event form last.
    std::vector<QMdiSubWindow*> WindowsOf(const EventDocument& doc) const;
    // The event and kind a window belongs to; null when the window is not one of the table's.
    EventDocument* DocumentOf(const QMdiSubWindow* window) const;
    // The editor shown by `view` now edits `record` (it moved along the event's list).
    void Follow(const QWidget* view, const COrvaneObject* record);
    // Closes the windows that edit the record, without asking (it is about to be destroyed).
    void CloseFor(const COrvaneObject& record);

    QMdiArea& Area() const { return area_; }

private:
    struct Entry {
        bool registered = false;
        FrameKind frame = FrameKind::Sizable;
        WindowFactory factory;
    };
    struct Open_ {
        QMdiSubWindow* window;
        WindowKind kind;
        EventDocument* doc;
        const COrvaneObject* record;
    };
    void Forget(QObject* window);

    QMdiArea& area_;
    std::array<Entry, kWindowKindCount> entries_{};
    std::vector<WindowKind> order_;
    std::vector<Open_> open_;
};
