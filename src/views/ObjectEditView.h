// The editing protocol shared by the record editors: a working copy of one record, written
// back only when it differs; edits are stored, never discarded; a record left blank goes away.
#pragma once

#include "model/EventDocument.h"
#include "model/ViewObserver.h"
#include "platform/PersonInterface.h"
#include "platform/Strings.h"
#include "platform/Utf8.h"
#include "ui/CommandTarget.h"

#include <QWidget>

#include <optional>
#include <type_traits>
#include <vector>

class COrvaneObject;
class QAction;

class ObjectEditView : public QWidget, public ICommandTarget, public IViewObserver {
    Q_OBJECT
public:
    enum class Step { First, Previous, Next, Last };

    ObjectEditView(EventDocument& doc, QWidget* parent = nullptr);
    ~ObjectEditView() override;

    EventDocument& Document() const { return doc_; }
    // The edited record; none once it was deleted.
    COrvaneObject* Record() const { return record_; }

    // Takes the form into the copy and, when the copy differs, stores it: a record that is then
    // blank is deleted without a prompt, any other is announced with hint 3333. False when a
    // field was refused (the person was told and the field has the focus).
    bool Save();
    // Run before anything leaves the record (closing, navigating, opening another window):
    // stores the edits. False when a field was refused.
    bool CloseCheck() override { return Save(); }
    // Close-check, then moves to that record of the event's list; nothing at either end.
    void Navigate(Step step);
    // The Close button: Save, then close the window.
    void CloseWindow();

    // The First/Previous/Next/Last record commands (Ctrl+Shift+PgUp, Ctrl+PgUp, Ctrl+PgDown,
    // Ctrl+Shift+PgDown: keys that text fields and lists leave alone).
    QAction* NavigationAction(Step step) const { return navigation_[static_cast<int>(step)]; }

    void OnUpdate(Change hint, COrvaneObject* record) final;

    bool CanRename() const override { return record_ != nullptr; }
    bool CanStepRecord() const override { return record_ != nullptr; }
    void StepRecord(int step) override;

signals:
    // The editor moved to another record of the event.
    void RecordLoaded(COrvaneObject* record);

protected:
    // The record-specific half of the protocol.
    // Reads the form into the exchange fields; on a refused field tells the person, focuses it
    // and returns false.
    virtual bool ExchangeFromForm() = 0;
    // Puts the exchange fields into the working copy.
    virtual void CollectFields() = 0;
    virtual bool CopyDiffers() const = 0;
    // Whether the stored record equals a newly made blank record.
    virtual bool RecordIsBlank() const = 0;
    virtual void StoreCopy() = 0;
    virtual void DeleteRecordWithoutPrompt() = 0;
    // The event's records of the edited kind, in list order.
    virtual std::vector<COrvaneObject*> Siblings() const = 0;
    // Edits that record from now on: copy, form and title.
    virtual void Load(COrvaneObject& record) = 0;
    // Change notifications other than the deletion of the edited record.
    virtual void Updated(Change hint, COrvaneObject* record);

    void SetRecord(COrvaneObject* record) { record_ = record; }
    // Deletes the record when it is blank; the derived destructor calls it (the record-specific
    // operations are gone by the time this base is destroyed).
    void RemoveIfBlank();
    // Shows a refusal of a form field and gives that field the focus.
    void Refuse(QWidget* field, const QString& text);

    void closeEvent(QCloseEvent* event) override;

private:
    EventDocument& doc_;
    COrvaneObject* record_ = nullptr;
    QAction* navigation_[4] = {};
};

// The half of the protocol that is the same for every kind of record: the working copy, its
// comparison with the record and with a blank one, storing and deleting.
template <class T> class RecordEditView : public ObjectEditView {
public:
    // The working copy, as the form shows it.
    const T& Copy() const { return copy_; }

protected:
    RecordEditView(EventDocument& doc, T& record, QWidget* parent)
        : ObjectEditView(doc, parent), copy_(record) {}

    T* Edited() const { return static_cast<T*>(Record()); }
    bool CopyDiffers() const override { return Edited() && !(copy_ == *Edited()); }
    bool RecordIsBlank() const override { return Edited() && *Edited() == T(&Document()); }
    void StoreCopy() override { Document().StoreRecord(*Edited(), copy_); }
    void DeleteRecordWithoutPrompt() override { Edited()->Delete(false); }
    std::vector<COrvaneObject*> Siblings() const override {
        std::vector<COrvaneObject*> records;
        for (const auto& r : List())
            records.push_back(r.get());
        return records;
    }
    // Takes the record into the copy; the editor then shows it.
    void TakeRecord(COrvaneObject& record) {
        SetRecord(&record);
        copy_ = static_cast<T&>(record);
    }

    // Asks the person for a new name: one that another record of the kind has is refused with
    // the text `taken`, any other is given to the copy and stored at once.
    void RenameRecord(NameRequest request, Text taken) {
        if (!Edited()) return;
        const auto answer = Document().Person().AskName(request, copy_.GetName(false));
        if (!answer) return;
        const std::string name = utf8::Trim(*answer);
        if (name.empty()) return;
        const T* other = List().Find(name);
        if (other && other != Edited()) {
            Document().Person().ShowStop(Strings::text(taken));
            return;
        }
        copy_.SetName(name);
        setWindowTitle(QString::fromStdString(copy_.GetName(true)));
        Save();
    }

    T copy_;

private:
    const auto& List() const {
        if constexpr (std::is_same_v<T, CCourse>)
            return Document().Courses();
        else if constexpr (std::is_same_v<T, CClass>)
            return Document().Classes();
        else
            return Document().Controls();
    }
};
