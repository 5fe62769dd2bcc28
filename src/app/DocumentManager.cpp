// Open events and their files. Every window of an event is deleted before the event itself,
// since the views hold references to it.
#include "app/DocumentManager.h"

#include "descriptions/SymbolLibrary.h"
#include "model/CardDimensions.h"
#include "model/EventDocument.h"
#include "platform/FileError.h"
#include "platform/Strings.h"
#include "settings/SettingsStore.h"
#include "ui/AppContext.h"
#include "ui/CommandTarget.h"
#include "ui/QtPerson.h"
#include "ui/WindowArrangement.h"
#include "ui/WindowKinds.h"
#include "views/ConsistencyCheckView.h"
#include "views/EventView.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>

namespace {

std::string Key(int i) {
    return "Recent File List/File" + std::to_string(i);
}

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Passes the questions on, noting whether a stop message was shown: a load that explains its
// own failure (a newer file) needs no second, general message.
class StopWatcher : public IPersonInterface {
public:
    explicit StopWatcher(IPersonInterface& person) : person_(person) {}
    bool AskYesNo(const std::string& text) override { return person_.AskYesNo(text); }
    void ShowStop(const std::string& text) override {
        stopped_ = true;
        person_.ShowStop(text);
    }
    std::optional<std::string> AskName(NameRequest what, const std::string& current) override {
        return person_.AskName(what, current);
    }
    bool Stopped() const { return stopped_; }

private:
    IPersonInterface& person_;
    bool stopped_ = false;
};

} // namespace

RecentFiles::RecentFiles(ISettingsStore& store) : store_(store) {
    for (int i = 1; i <= kCount; ++i)
        if (auto v = store_.Get(Key(i)); v && !v->empty()) files_ << QString::fromStdString(*v);
}

void RecentFiles::Add(const QString& path) {
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > kCount)
        files_.removeLast();
    Write();
}

void RecentFiles::Remove(const QString& path) {
    if (files_.removeAll(path) > 0) Write();
}

void RecentFiles::Write() {
    for (int i = 1; i <= kCount; ++i) {
        if (i <= files_.size())
            store_.Set(Key(i), files_[i - 1].toStdString());
        else
            store_.Remove(Key(i));
    }
    store_.Flush();
}

struct DocumentManager::Event {
    std::unique_ptr<EventDocument> doc;
    QString path; // absolute; empty until the event is saved
    QString title;
    std::unique_ptr<ConsistencyWindows> check; // declared after doc: goes first
    bool closing = false;
};

DocumentManager::DocumentManager(AppContext& app, IPersonInterface& person, RecentFiles& recent)
    : app_(app), person_(person), recent_(recent) {}

DocumentManager::~DocumentManager() {
    for (auto& e : events_)
        for (QMdiSubWindow* w : app_.windows.WindowsOf(*e->doc))
            delete w;
}

EventDocument* DocumentManager::New() {
    auto doc =
        std::make_unique<EventDocument>(CCardDimensions::NewEventUsesEmitCards(app_.symbols.GetLanguage()));
    return Adopt(std::move(doc), {}, tr("Event%1").arg(++untitled_));
}

EventDocument* DocumentManager::Open(const QString& path) {
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    const QString canonical = info.canonicalFilePath();
    for (const auto& e : events_) {
        if (e->path.isEmpty()) continue;
        if (e->path == absolute ||
            (!canonical.isEmpty() && QFileInfo(e->path).canonicalFilePath() == canonical)) {
            Activate(*e->doc);
            return e->doc.get();
        }
    }

    auto doc = std::make_unique<EventDocument>();
    StopWatcher watcher(person_);
    doc->SetPerson(&watcher);
    try {
        doc->LoadFile(LocalPath(absolute));
    } catch (const FileError& error) {
        if (!watcher.Stopped()) person_.ShowStop(error.what());
        return nullptr;
    } catch (const std::exception&) {
        if (!watcher.Stopped()) person_.ShowStop(Strings::text(Text::UnexpectedFormat));
        return nullptr;
    }
    recent_.Add(absolute);
    return Adopt(std::move(doc), absolute, info.fileName());
}

EventDocument* DocumentManager::OpenWithDialog() {
    const QString start =
        recent_.Files().isEmpty() ? QString() : QFileInfo(recent_.Files().front()).absolutePath();
    const QString path = AskFileName(false, start);
    return path.isEmpty() ? nullptr : Open(path);
}

EventDocument* DocumentManager::OpenRecent(int index) {
    if (index < 0 || index >= recent_.Files().size()) return nullptr;
    const QString path = recent_.Files()[index];
    EventDocument* doc = Open(path);
    if (!doc) recent_.Remove(path);
    emit DocumentsChanged();
    return doc;
}

EventDocument* DocumentManager::Adopt(std::unique_ptr<EventDocument> doc, const QString& path,
                                      const QString& title) {
    auto e = std::make_unique<Event>();
    e->doc = std::move(doc);
    e->path = path;
    e->title = title;
    EventDocument& d = *e->doc;
    d.SetPerson(&person_);
    d.SetWindowOpener(this);
    d.SetSymbols(&app_.symbols);
    e->check = std::make_unique<ConsistencyWindows>(d, app_);
    d.SetConsistencyWindow(e->check.get());
    events_.push_back(std::move(e));
    // Closing the event form closes the event: its close is caught here.
    if (QMdiSubWindow* form = app_.windows.Open(WindowKind::EventForm, d)) form->installEventFilter(this);
    emit DocumentsChanged();
    return &d;
}

bool DocumentManager::Save(EventDocument& doc) {
    Event* e = Find(&doc);
    if (!e) return false;
    if (e->path.isEmpty()) return SaveAs(doc);
    try {
        doc.SaveFile(LocalPath(e->path));
    } catch (const FileError& error) {
        person_.ShowStop(error.what());
        return false;
    }
    emit DocumentsChanged();
    return true;
}

bool DocumentManager::SaveAs(EventDocument& doc, const QString& path) {
    Event* e = Find(&doc);
    if (!e) return false;
    QString target = path;
    if (target.isEmpty())
        target = AskFileName(true, e->path.isEmpty() ? e->title + QStringLiteral(".wcd") : e->path);
    if (target.isEmpty()) return false;
    target = QFileInfo(target).absoluteFilePath();
    try {
        doc.SaveFile(LocalPath(target));
    } catch (const FileError& error) {
        person_.ShowStop(error.what());
        return false;
    }
    e->path = target;
    e->title = QFileInfo(target).fileName();
    recent_.Add(target);
    emit DocumentsChanged();
    return true;
}

bool DocumentManager::Close(EventDocument& doc) {
    Event* e = Find(&doc);
    if (!e || e->closing) return false; // the prompt of this very close is still up
    e->closing = true;
    bool closed = CheckWindows(doc);
    if (closed) {
        const SaveAnswer answer = AskToSave(doc);
        closed = answer != SaveAnswer::Cancel && Finish(doc, answer);
    }
    e->closing = false;
    if (closed) Discard(doc);
    return closed;
}

bool DocumentManager::CloseAll() {
    // Every question first, as one step: a Cancel on the second event leaves the first open too,
    // with all its windows.
    const auto docs = Documents();
    for (EventDocument* doc : docs)
        if (!CheckWindows(*doc)) return false;
    std::vector<SaveAnswer> answers;
    for (EventDocument* doc : docs) {
        answers.push_back(AskToSave(*doc));
        if (answers.back() == SaveAnswer::Cancel) return false;
    }
    for (std::size_t i = 0; i < docs.size(); ++i)
        if (!Finish(*docs[i], answers[i])) return false;
    for (EventDocument* doc : docs)
        Discard(*doc);
    return true;
}

bool DocumentManager::CheckWindows(EventDocument& doc) {
    // An editor writes back what it holds, and the prompt must know of that.
    for (QMdiSubWindow* w : app_.windows.WindowsOf(doc)) {
        auto* target = dynamic_cast<ICommandTarget*>(w->widget());
        if (target && !target->CloseCheck()) {
            WindowArrangement::Activate(app_.windows.Area(), *w); // where the refused field is
            return false;
        }
    }
    return true;
}

SaveAnswer DocumentManager::AskToSave(EventDocument& doc) {
    return doc.IsModified() ? AskSaveChanges(app_.mainWindow, TitleOf(doc)) : SaveAnswer::Discard;
}

bool DocumentManager::Finish(EventDocument& doc, SaveAnswer answer) {
    // Editors drop their blank records as they close: those must not reach the file.
    if (!CloseOtherWindows(doc)) return false;
    return answer != SaveAnswer::Save || Save(doc);
}

bool DocumentManager::CloseOtherWindows(EventDocument& doc) {
    QMdiSubWindow* form = app_.windows.Find(WindowKind::EventForm, doc);
    for (QMdiSubWindow* w : app_.windows.WindowsOf(doc)) {
        if (w == form) continue;
        QPointer<QMdiSubWindow> window(w);
        if (!w->close()) return false;
        delete window.data(); // now, not later: the event may go before the event loop runs again
    }
    return true;
}

void DocumentManager::Discard(EventDocument& doc) {
    for (QMdiSubWindow* w : app_.windows.WindowsOf(doc))
        delete w;
    std::erase_if(events_, [&doc](const auto& ev) { return ev->doc.get() == &doc; });
    emit DocumentsChanged();
}

std::vector<EventDocument*> DocumentManager::Documents() const {
    std::vector<EventDocument*> docs;
    for (const auto& e : events_)
        docs.push_back(e->doc.get());
    return docs;
}

bool DocumentManager::Contains(const EventDocument* doc) const {
    return Find(doc) != nullptr;
}

EventDocument* DocumentManager::Active() const {
    // currentSubWindow, unlike activeSubWindow, stays while a menu or dialog has the focus.
    return app_.windows.DocumentOf(app_.windows.Area().currentSubWindow());
}

QString DocumentManager::PathOf(const EventDocument& doc) const {
    const Event* e = Find(&doc);
    return e ? e->path : QString();
}

QString DocumentManager::TitleOf(const EventDocument& doc) const {
    const Event* e = Find(&doc);
    return e ? e->title : QString();
}

IConsistencyWindow* DocumentManager::CheckWindowOf(const EventDocument& doc) const {
    const Event* e = Find(&doc);
    return e ? e->check.get() : nullptr;
}

void DocumentManager::OpenEditor(COrvaneObject& record) {
    EventDocument* doc = record.GetDocument();
    if (!doc) return;
    WindowKind kind;
    if (dynamic_cast<CControl*>(&record))
        kind = WindowKind::ControlEditor;
    else if (dynamic_cast<CCourse*>(&record))
        kind = WindowKind::CourseEditor;
    else if (dynamic_cast<CClass*>(&record))
        kind = WindowKind::ClassEditor;
    else
        return;
    if (app_.windows.Open(kind, *doc, &record)) return;
    QMdiSubWindow* form = app_.windows.Find(WindowKind::EventForm, *doc);
    if (!form) return;
    app_.windows.Area().setActiveSubWindow(form);
    if (auto* view = dynamic_cast<EventView*>(form->widget())) view->Select(record);
}

void DocumentManager::CloseEditors(COrvaneObject& record) {
    app_.windows.CloseFor(record);
}

bool DocumentManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    auto* window = qobject_cast<QMdiSubWindow*>(watched);
    EventDocument* doc = window ? app_.windows.DocumentOf(window) : nullptr;
    if (!doc || !Contains(doc)) return QObject::eventFilter(watched, event);
    // Closing the event form is closing the event; the window itself goes with it, which it
    // cannot do while its own close is still being handled.
    event->ignore();
    QMetaObject::invokeMethod(
        this,
        [this, doc] {
            if (Contains(doc)) Close(*doc);
        },
        Qt::QueuedConnection);
    return true;
}

DocumentManager::Event* DocumentManager::Find(const EventDocument* doc) const {
    for (const auto& e : events_)
        if (e->doc.get() == doc) return e.get();
    return nullptr;
}

QString DocumentManager::AskFileName(bool save, const QString& suggestion) const {
    if (askFileName_) return askFileName_(save, suggestion);
    QFileDialog dialog(app_.mainWindow, save ? tr("Save As") : tr("Open"), QString(),
                       tr("Event Files (*.wcd)") + QStringLiteral(";;") + tr("All Files (*)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("wcd"));
    if (save && !suggestion.isEmpty())
        dialog.selectFile(suggestion);
    else if (!suggestion.isEmpty())
        dialog.setDirectory(suggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

void DocumentManager::Activate(const EventDocument& doc) {
    QMdiSubWindow* window = app_.windows.Find(WindowKind::EventForm, doc);
    if (!window) {
        const auto all = app_.windows.WindowsOf(doc);
        if (all.empty()) return;
        window = all.back();
    }
    WindowArrangement::Activate(app_.windows.Area(), *window);
}
