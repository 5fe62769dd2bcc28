#include "views/ObjectEditView.h"

#include "model/Change.h"
#include "model/EventDocument.h"
#include "model/OrvaneObject.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <algorithm>

ObjectEditView::ObjectEditView(EventDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    const struct {
        Step step;
        const char* text;
        QKeySequence key;
    } commands[] = {
        {Step::First, QT_TR_NOOP("First record"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp)},
        {Step::Previous, QT_TR_NOOP("Previous record"), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        {Step::Next, QT_TR_NOOP("Next record"), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        {Step::Last, QT_TR_NOOP("Last record"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown)},
    };
    for (const auto& c : commands) {
        auto* action = new QAction(tr(c.text), this);
        action->setShortcut(c.key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        const Step step = c.step;
        connect(action, &QAction::triggered, this, [this, step] { Navigate(step); });
        addAction(action);
        navigation_[static_cast<int>(step)] = action;
    }
    auto* cancel = new QAction(this);
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    cancel->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Cancel is the close-check and closing, which the close event does.
    connect(cancel, &QAction::triggered, this, [this] {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            close();
    });
    addAction(cancel);
    doc_.AddObserver(this);
}

ObjectEditView::~ObjectEditView() {
    doc_.RemoveObserver(this);
}

bool ObjectEditView::Save() {
    if (!record_) return true;
    if (!ExchangeFromForm()) return false;
    CollectFields();
    if (!CopyDiffers()) return true; // nothing changed: the event stays unmodified
    // Storing a record blank deletes it: one step for Undo.
    doc_.BeginStep({});
    StoreCopy();
    if (RecordIsBlank()) DeleteRecordWithoutPrompt();
    doc_.EndStep();
    return true;
}

void ObjectEditView::Navigate(Step step) {
    const std::vector<COrvaneObject*> records = Siblings();
    const auto at = std::find(records.begin(), records.end(), record_);
    if (records.empty() || at == records.end()) {
        CloseCheck();
        return;
    }
    const auto index = static_cast<std::size_t>(at - records.begin());
    std::size_t target = index;
    switch (step) {
    case Step::First:
        target = 0;
        break;
    case Step::Previous:
        target = index > 0 ? index - 1 : index;
        break;
    case Step::Next:
        target = index + 1 < records.size() ? index + 1 : index;
        break;
    case Step::Last:
        target = records.size() - 1;
        break;
    }
    COrvaneObject* next = records[target];
    if (!CloseCheck()) return;
    // A record stored blank is gone, and its window with it.
    if (!record_ || next == record_) return;
    Load(*next);
    emit RecordLoaded(next);
}

void ObjectEditView::StepRecord(int step) {
    if (step >= 0 && step <= 3) Navigate(static_cast<Step>(step));
}

void ObjectEditView::CloseWindow() {
    if (!Save()) return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

void ObjectEditView::OnUpdate(Change hint, COrvaneObject* record) {
    if (IsRemoval(hint) && record && record == record_) {
        record_ = nullptr; // the record has left the event (deleted, or its creation undone)
        return;
    }
    // The record changed under the editor (Undo, Redo): show it as it now is.
    if (hint == Change::RecordChanged && record && record == record_ && CopyDiffers()) Load(*record_);
    Updated(hint, record);
}

void ObjectEditView::Updated(Change, COrvaneObject*) {}

void ObjectEditView::RemoveIfBlank() {
    if (record_ && RecordIsBlank()) DeleteRecordWithoutPrompt();
}

void ObjectEditView::Refuse(QWidget* field, const QString& text) {
    doc_.Person().ShowStop(text.toStdString());
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

void ObjectEditView::closeEvent(QCloseEvent* event) {
    if (!CloseCheck()) {
        event->ignore();
        return;
    }
    RemoveIfBlank();
    event->accept();
}
