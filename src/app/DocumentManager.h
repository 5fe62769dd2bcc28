// The open events: New, Open, Save, Save As and Close, the recently used files, and the
// window opener every event uses to open its record editors.
#pragma once

#include "platform/WindowOpener.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class EventDocument;
class IConsistencyWindow;
enum class SaveAnswer;
class IPersonInterface;
class ISettingsStore;
class QMdiSubWindow;
struct AppContext;

// The four most recently used event files, newest first, kept in the settings store under
// "Recent File List/File1" to "File4".
class RecentFiles {
public:
    static constexpr int kCount = 4;

    explicit RecentFiles(ISettingsStore& store);
    const QStringList& Files() const { return files_; }
    // Puts the file at the head of the list (it leaves its old place).
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void Write();

    ISettingsStore& store_;
    QStringList files_;
};

class DocumentManager : public QObject, public IWindowOpener {
    Q_OBJECT
public:
    DocumentManager(AppContext& app, IPersonInterface& person, RecentFiles& recent);
    ~DocumentManager() override;

    // A new event with its event form. Never null.
    EventDocument* New();
    // Opens an event file, or activates the event when that file is open already. On failure
    // the person is shown why, nothing is opened and the result is null.
    EventDocument* Open(const QString& path);
    // Asks for a file ("Event Files (*.wcd)") and opens it.
    EventDocument* OpenWithDialog();
    // Opens entry index of the recent files; an entry that cannot be opened leaves the list.
    EventDocument* OpenRecent(int index);
    // Saves under the event's file name, or asks for one when it has none yet.
    bool Save(EventDocument& doc);
    // Saves under path, or under a name asked for when path is empty. False when the person
    // cancelled or the file could not be written (the person was told).
    bool SaveAs(EventDocument& doc, const QString& path = {});
    // Closes every window of the event and the event itself, after the usual prompt when it is
    // modified. False when the person cancelled (the event stays open).
    bool Close(EventDocument& doc);
    // Closes every event after asking about each modified one; a Cancel keeps them all open.
    bool CloseAll();

    std::vector<EventDocument*> Documents() const;
    bool Contains(const EventDocument* doc) const;
    // The event of the current child window, or null.
    EventDocument* Active() const;
    QString PathOf(const EventDocument& doc) const;
    // The file name, or "Event1" and so on for an event never saved.
    QString TitleOf(const EventDocument& doc) const;
    // The event's consistency check window (the link the print commands run the check through).
    IConsistencyWindow* CheckWindowOf(const EventDocument& doc) const;
    const RecentFiles& Recent() const { return recent_; }

    // Where the file dialogs can be replaced (tests): given whether a name to save to is asked
    // for and the name to suggest, returns the chosen file or an empty text for Cancel.
    using FileNameAsker = std::function<QString(bool save, const QString& suggestion)>;
    void SetFileNameAsker(FileNameAsker asker) { askFileName_ = std::move(asker); }

    // IWindowOpener: the editor of the record's kind; while that kind has no window of its own,
    // the record's line in the event form.
    void OpenEditor(COrvaneObject& record) override;
    void CloseEditors(COrvaneObject& record) override;

signals:
    // An event was opened, closed, saved or renamed.
    void DocumentsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Event;
    Event* Find(const EventDocument* doc) const;
    EventDocument* Adopt(std::unique_ptr<EventDocument> doc, const QString& path, const QString& title);
    // The steps of closing: every window's close-check, the save prompt, the event's windows
    // but its form (with the file written when the person asked), and the form with the event
    // itself. Until the person has answered, no window closes.
    bool CheckWindows(EventDocument& doc);
    SaveAnswer AskToSave(EventDocument& doc);
    bool Finish(EventDocument& doc, SaveAnswer answer);
    bool CloseOtherWindows(EventDocument& doc);
    void Discard(EventDocument& doc);
    QString AskFileName(bool save, const QString& suggestion) const;
    void Activate(const EventDocument& doc);

    AppContext& app_;
    IPersonInterface& person_;
    RecentFiles& recent_;
    std::vector<std::unique_ptr<Event>> events_;
    int untitled_ = 0;
    FileNameAsker askFileName_;
};
