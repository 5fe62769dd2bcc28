// Start-up in the order the rest of the program relies on, and the program's translations.
#include "app/OrvaneApp.h"

#include "app/DocumentManager.h"
#include "app/MainFrame.h"
#include "platform/FileError.h"
#include "ui/QtPerson.h"
#include "ui/WindowKinds.h"
#include "views/ClassEditView.h"
#include "views/ConsistencyCheckView.h"
#include "views/CourseEditView.h"
#include "views/EventView.h"
#include "views/ListingView.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>

OrvaneApp::OrvaneApp(ISettingsStore& store, DataDirectories dirs, QStringList arguments)
    : store_(store), dirs_(std::move(dirs)), arguments_(std::move(arguments)),
      person_(std::make_unique<QtPerson>()) {}

OrvaneApp::~OrvaneApp() {
    // The events and their windows first: every view holds on to its event.
    documents_.reset();
    frame_.reset();
}

bool OrvaneApp::Start(const Options& options) {
    // 1. The main frame; it reads every setting and restores its bars.
    frame_ = std::make_unique<MainFrame>(store_);
    person_->SetParent(frame_.get());
    windows_ = new WindowKindTable(frame_->Area());
    context_ = std::make_unique<AppContext>(
        AppContext{frame_->Settings(), store_, symbols_, punches_, *windows_, dirs_, frame_.get()});

    // 2. The four most recently used files.
    recent_ = std::make_unique<RecentFiles>(store_);

    // 3. The application directory: where the program file lies.
    applicationDirectory_ = QString::fromStdString(dirs_.program);

    // 4. The event menus are the main frame's own, enabled while an event is active.

    // 5. The window kinds, in the order of the table.
    RegisterWindowKinds();
    if (options.afterRegistration) options.afterRegistration(*windows_);
    documents_ = std::make_unique<DocumentManager>(*context_, *person_, *recent_);
    frame_->Attach(*context_, *documents_);

    // 6. The symbol library; without it the program still runs, with no symbol pictures.
    symbols_.SetLanguage(EffectiveSymbolLanguage(frame_->Settings()));
    if (const SymbolFileResult loaded = LoadSymbolLibrary(symbols_, dirs_); !loaded.ok)
        person_->ShowStop(loaded.message.empty() ? CannotReadSymbols() : loaded.message);
    // No punch file only means no punches were kept yet; one that cannot be read is said, or
    // the next edit of the set would be saved over it.
    if (const DataFileResult loaded = LoadPunches(punches_, dirs_); !loaded.ok && !loaded.missing)
        person_->ShowStop(loaded.message);

    // 7. The event named on the command line.
    if (const auto file = FileToOpen()) documents_->Open(*file);

    // 8. Maximised when it was maximised last time, whatever the start asked for.
    if (frame_->Settings().startMaximised || options.show == ShowMode::Maximised)
        frame_->showMaximized();
    else if (options.show == ShowMode::Minimised)
        frame_->showMinimized();
    else
        frame_->showNormal();
    frame_->repaint();
    return true;
}

std::optional<QString> OrvaneApp::FileToOpen() const {
    bool options = true;
    for (const QString& a : arguments_) {
        if (options && a == QLatin1String("--")) {
            options = false;
            continue;
        }
        if (options && a.startsWith(QLatin1Char('-'))) continue;
        return a;
    }
    return std::nullopt;
}

WindowFactory EditorWindowFactory(WindowKindTable& table, QWidget* (*make)(EventDocument&, COrvaneObject*)) {
    return [&table, make](EventDocument& doc, COrvaneObject* record) -> QWidget* {
        QWidget* view = make(doc, record);
        if (auto* editor = qobject_cast<ObjectEditView*>(view))
            QObject::connect(editor, &ObjectEditView::RecordLoaded, &table,
                             [&table, editor](COrvaneObject* r) { table.Follow(editor, r); });
        return view;
    };
}

void OrvaneApp::RegisterWindowKinds() {
    WindowKindTable& t = *windows_;
    AppContext& app = *context_;
    // Kinds whose windows come with later work open nothing yet; they hold their place.
    const WindowFactory none;
    t.Register(WindowKind::EventForm, FrameKind::Dialog,
               [&app](EventDocument& doc, COrvaneObject*) -> QWidget* { return new EventView(doc, app); });
    t.Register(WindowKind::ControlEditor, FrameKind::Dialog, none);
    t.Register(WindowKind::CourseEditor, FrameKind::Dialog, EditorWindowFactory(t, &CourseEditView::Make));
    t.Register(WindowKind::ClassEditor, FrameKind::Dialog, EditorWindowFactory(t, &ClassEditView::Make));
    t.Register(WindowKind::PrintDescriptions, FrameKind::Dialog, none);
    t.Register(WindowKind::PrintCards, FrameKind::Dialog, none);
    t.Register(WindowKind::AllSymbols, FrameKind::Sizable, none);
    t.Register(WindowKind::AllControls, FrameKind::Sizable, none);
    t.Register(WindowKind::DescriptionPreview, FrameKind::Sizable, none);
    t.Register(WindowKind::CourseLayoutEditor, FrameKind::Sizable, none);
    t.Register(WindowKind::CardPreview, FrameKind::Sizable, none);
    t.Register(WindowKind::ControlsListing, FrameKind::Sizable, none);
    t.Register(WindowKind::CoursesListing, FrameKind::Sizable, none);
    t.Register(WindowKind::ClassesListing, FrameKind::Sizable, none);
    t.Register(WindowKind::Relations, FrameKind::Sizable, none);
    t.Register(WindowKind::ConsistencyCheck, FrameKind::Dialog,
               [&app](EventDocument& doc, COrvaneObject*) { return MakeConsistencyCheckView(doc, app); });
    t.Register(WindowKind::CourseVariations, FrameKind::Sizable, none);
    t.Register(WindowKind::TeamCombinations, FrameKind::Sizable, none);
    t.Register(WindowKind::PrintCourseLayouts, FrameKind::Dialog, none);
    t.Register(WindowKind::PlotCourseLayouts, FrameKind::Dialog, none);
    t.Register(WindowKind::PunchOverview, FrameKind::Sizable, none);
    // The listings put their factories in the places held for them above.
    RegisterListingWindows(app);
}

std::uint16_t EffectiveSymbolLanguage(const UserSettings& settings) {
    if (settings.symbolLanguage != 0) return settings.symbolLanguage;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return LanguageIdFromLocale(v);
    return LanguageIdFromLocale("");
}

bool DeliverOrReport(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::bad_alloc&) {
        // What failed is given back by now: there is memory for the box.
        QtPerson(QApplication::activeWindow()).ShowStop(FileError::NoMemory().what());
        return false;
    }
}

bool OrvaneApplication::notify(QObject* receiver, QEvent* event) {
    return DeliverOrReport([&] { return QApplication::notify(receiver, event); });
}

Translations::~Translations() {
    Remove();
}

bool Translations::Install(Language language) {
    Remove();
    if (language == Language::English) return true;
    const QString code = language == Language::Danish ? QStringLiteral("da") : QStringLiteral("de");
    auto own = std::make_unique<QTranslator>();
    const bool ok = own->load(QStringLiteral(":/i18n/orvane_") + code);
    if (ok && QCoreApplication::installTranslator(own.get())) installed_.push_back(std::move(own));
    // Qt's own texts: the file dialogs and the standard buttons.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt.get()))
        installed_.push_back(std::move(qt));
    return ok;
}

void Translations::Remove() {
    if (QCoreApplication::instance())
        for (const auto& t : installed_)
            QCoreApplication::removeTranslator(t.get());
    installed_.clear();
}
