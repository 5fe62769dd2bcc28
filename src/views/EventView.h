// The main event window: the controls, courses and classes of an event in three lists, with
// the map scale button. The first window of every event.
#pragma once

#include "model/ViewObserver.h"
#include "ui/CommandTarget.h"

#include <QWidget>

#include <vector>

class COrvaneObject;
class EventDocument;
class QListWidget;
struct AppContext;

class EventView : public QWidget, public ICommandTarget, public IViewObserver {
    Q_OBJECT
public:
    EventView(EventDocument& doc, AppContext& app, QWidget* parent = nullptr);
    ~EventView() override;

    EventDocument& Document() const { return doc_; }
    // Makes the record's line the only selected line of its list and gives that list the focus
    // (used while a record kind has no editor window of its own).
    void Select(COrvaneObject& record);

    void OnUpdate(Change hint, COrvaneObject* record) override;

    // The Edit commands act on the list that has (or last had, in this window) the focus.
    bool CanCopy() const override;
    void Copy() override;
    bool CanPaste() const override;
    void Paste() override;
    bool CanDelete() const override;
    void Delete() override;
    // Sorts the event's lists and fills the three lists again (F5).
    void Refresh() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Controls, Courses, Classes };

    QListWidget* List(Kind kind) const;
    // The event's records of the kind, in list order.
    std::vector<COrvaneObject*> RecordsOf(Kind kind) const;
    QListWidget* FocusedList() const;
    Kind KindOf(const QListWidget* list) const;
    void FillList(Kind kind);
    void AddMissingLines(Kind kind);
    void RemoveGoneLines(Kind kind);
    void RecordChanged(COrvaneObject& record);
    void EditCurrent(QListWidget* list);
    void UpdateCaption();
    void UpdateColumnWidth();

    EventDocument& doc_;
    AppContext& app_;
    struct Ui;
    Ui* ui_ = nullptr;
};
