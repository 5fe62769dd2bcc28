// The main window's commands go to the active event or, for the Edit menu, to the active window.
#include "app/MainFrame.h"

#include "app/DocumentManager.h"
#include "app/HelpWindow.h"
#include "app/SettingsSheet.h"
#include "descriptions/ui/AllSymbolsView.h"
#include "descriptions/ui/SymbolCommands.h"
#include "model/ConsistencyCheck.h"
#include "model/EventDocument.h"
#include "ui/AppContext.h"
#include "ui/CommandTarget.h"
#include "ui/WindowArrangement.h"
#include "ui/WindowKinds.h"
#include "views/RecordDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <functional>

#ifndef ORVANE_VERSION
#define ORVANE_VERSION ""
#endif

namespace {

constexpr int kIdleMs = 250;
constexpr const char* kProgramName = "Orvane";

// The files that show the keyboard's lock lights; where there are none (a remote or virtual
// display) the indicators stay blank.
QStringList LockLightFiles(const char* light) {
    const QDir leds(QStringLiteral("/sys/class/leds"));
    QStringList files;
    for (const QString& name :
         leds.entryList({QStringLiteral("*::") + QLatin1String(light)}, QDir::Dirs | QDir::System))
        files << leds.filePath(name + QStringLiteral("/brightness"));
    return files;
}

bool AnyLit(const QStringList& files) {
    for (const QString& file : files) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed() != "0") return true;
    }
    return false;
}

// Icons drawn here for the commands a desktop's icon theme may lack.
QIcon Painted(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    draw(p);
    return QIcon(pixmap);
}

QIcon CopyIcon() {
    return Painted([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 3.5, 15, 19));
        p.drawRect(QRectF(12.5, 9.5, 15, 19));
    });
}

QIcon PasteIcon() {
    return Painted([](QPainter& p) {
        p.setBrush(QColor(176, 124, 68));
        p.drawRoundedRect(QRectF(5.5, 5.5, 21, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9.5, 11.5, 13, 15));
        p.setBrush(QColor(150, 150, 150));
        p.drawRoundedRect(QRectF(11.5, 2.5, 9, 6), 1.5, 1.5);
    });
}

} // namespace

QIcon MainFrame::ProgramIcon() {
    // The orienteering control flag: white over orange, split along the diagonal.
    return Painted([](QPainter& p) {
        const QRectF square(3.5, 3.5, 25, 25);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({square.topLeft(), square.topRight(), square.bottomLeft()}));
        p.setBrush(QColor(240, 120, 0));
        p.drawPolygon(QPolygonF({square.topRight(), square.bottomRight(), square.bottomLeft()}));
    });
}

MainFrame::MainFrame(ISettingsStore& store, QWidget* parent)
    : QMainWindow(parent), store_(store), settings_(UserSettings::Load(store)) {
    setObjectName(QStringLiteral("MainFrame"));
    setWindowIcon(ProgramIcon());
    area_ = new QMdiArea(this);
    setCentralWidget(area_);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks |
                   QMainWindow::AllowTabbedDocks);
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);

    CreateActions();
    CreateMenus();
    CreateBars();
    RestoreBars();

    idle_ = new QTimer(this);
    idle_->setInterval(kIdleMs);
    connect(idle_, &QTimer::timeout, this, &MainFrame::UpdateCommands);
    idle_->start();
    connect(area_, &QMdiArea::subWindowActivated, this, &MainFrame::UpdateCommands);
    // Window, Close owns Ctrl+F4 and Ctrl+W; the close key Qt gives a window's own menu would
    // make them ambiguous, and neither would close anything.
    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* window) {
        if (QMenu* menu = window ? window->systemMenu() : nullptr)
            for (QAction* a : menu->actions())
                a->setShortcuts({});
    });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainFrame::UpdateCommands);
    UpdateCommands();
}

MainFrame::~MainFrame() = default;

QAction* MainFrame::Add(QMenu* menu, const QString& text, const char* name, const QString& statusTip) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(statusTip);
    if (menu) menu->addAction(action);
    return action;
}

void MainFrame::CreateActions() {
    QStyle* s = style();
    newAction_ = Add(nullptr, tr("&New"), "fileNew", tr("Create a new event"));
    newAction_->setShortcut(QKeySequence::New);
    newAction_->setIcon(
        QIcon::fromTheme(QStringLiteral("document-new"), s->standardIcon(QStyle::SP_FileIcon)));
    openAction_ = Add(nullptr, tr("&Open..."), "fileOpen", tr("Open an existing event"));
    openAction_->setShortcut(QKeySequence::Open);
    openAction_->setIcon(
        QIcon::fromTheme(QStringLiteral("document-open"), s->standardIcon(QStyle::SP_DialogOpenButton)));
    saveAction_ = Add(nullptr, tr("&Save"), "fileSave", tr("Save the active event"));
    saveAction_->setShortcut(QKeySequence::Save);
    saveAction_->setIcon(
        QIcon::fromTheme(QStringLiteral("document-save"), s->standardIcon(QStyle::SP_DialogSaveButton)));
    saveAsAction_ =
        Add(nullptr, tr("Save &As..."), "fileSaveAs", tr("Save the active event with a new name"));
    closeAction_ = Add(nullptr, tr("&Close"), "fileClose", tr("Close the active event"));
    checkAction_ =
        Add(nullptr, tr("Check &event"), "fileCheck", tr("Check the active event for consistency"));
    printAction_ = Add(nullptr, tr("&Print..."), "filePrint", tr("Print the active listing"));
    printAction_->setShortcut(QKeySequence::Print);
    previewAction_ = Add(nullptr, tr("Print Pre&view"), "filePrintPreview",
                         tr("Show the printed pages of the active listing"));
    eventSettingsAction_ = Add(nullptr, tr("Event specific sett&ings..."), "fileEventSettings",
                               tr("Change the settings of the active event"));
    eventDataAction_ = Add(nullptr, tr("Edit event &data..."), "fileEventData",
                           tr("Change the name and map scale of the active event"));
    commonSettingsAction_ = Add(nullptr, tr("Co&mmon settings..."), "fileCommonSettings",
                                tr("Change the settings that apply to every event"));
    for (int i = 0; i < RecentFiles::kCount; ++i) {
        recentActions_[static_cast<std::size_t>(i)] =
            Add(nullptr, QString(), QStringLiteral("fileMru%1").arg(i + 1).toLatin1().constData(),
                tr("Open this event"));
    }
    exitAction_ = Add(nullptr, tr("E&xit"), "fileExit", tr("Quit the program; asks to save modified events"));
    exitAction_->setShortcut(QKeySequence::Quit);

    undoAction_ = Add(nullptr, tr("&Undo"), "editUndo", tr("Take back the last change to the active event"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = Add(nullptr, tr("Red&o"), "editRedo", tr("Make the last change taken back again"));
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    copyAction_ = Add(nullptr, tr("&Copy"), "editCopy", tr("Copy the selection to the clipboard"));
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy"), CopyIcon()));
    pasteAction_ = Add(nullptr, tr("&Paste"), "editPaste", tr("Insert what the clipboard holds"));
    pasteAction_->setShortcut(QKeySequence::Paste);
    pasteAction_->setIcon(QIcon::fromTheme(QStringLiteral("edit-paste"), PasteIcon()));
    deleteAction_ = Add(nullptr, tr("&Delete"), "editDelete", tr("Delete the selection"));
    deleteAction_->setShortcut(QKeySequence::Delete);
    deleteAction_->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-delete"), s->standardIcon(QStyle::SP_TrashIcon)));
    renameAction_ = Add(nullptr, tr("Re&name..."), "editRename", tr("Give the edited record a new name"));
    renameAction_->setShortcut(QKeySequence(Qt::Key_F2));
    refreshAction_ = Add(nullptr, tr("&Refresh"), "editRefresh", tr("Show the active window afresh"));
    refreshAction_->setShortcut(QKeySequence(Qt::Key_F5));

    newControlAction_ =
        Add(nullptr, tr("&New control..."), "controlNew", tr("Add a control to the active event"));
    newCourseAction_ =
        Add(nullptr, tr("&New course..."), "courseNew", tr("Add a course to the active event"));
    newClassAction_ = Add(nullptr, tr("&New class..."), "classNew", tr("Add a class to the active event"));

    cascadeAction_ =
        Add(nullptr, tr("&Cascade"), "windowCascade", tr("Arrange the windows so that they overlap"));
    tileAction_ = Add(nullptr, tr("&Tile"), "windowTile", tr("Arrange the windows side by side"));
    closeWindowAction_ = Add(nullptr, tr("C&lose"), "windowClose", tr("Close the active window"));
    closeWindowAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)});
    closeAllAction_ = Add(nullptr, tr("Close &All"), "windowCloseAll",
                          tr("Close every window; asks to save modified events"));
    helpAction_ = Add(nullptr, tr("Orvane &Help"), "helpContents", tr("Show the user guide"));
    helpAction_->setShortcut(QKeySequence(Qt::Key_F1));
    aboutAction_ =
        Add(nullptr, tr("&About Orvane..."), "helpAbout", tr("Show the program's name and version"));

    // Commands on the active event.
    const auto onEvent = [this](QAction* action, auto run) {
        connect(action, &QAction::triggered, this, [this, run] {
            if (!documents_) return;
            if (EventDocument* doc = documents_->Active()) run(*doc);
        });
    };
    connect(newAction_, &QAction::triggered, this, [this] {
        if (documents_) documents_->New();
    });
    connect(openAction_, &QAction::triggered, this, [this] {
        if (documents_) documents_->OpenWithDialog();
    });
    onEvent(saveAction_, [this](EventDocument& doc) { documents_->Save(doc); });
    onEvent(saveAsAction_, [this](EventDocument& doc) { documents_->SaveAs(doc); });
    onEvent(closeAction_, [this](EventDocument& doc) { documents_->Close(doc); });
    onEvent(checkAction_, [this](EventDocument& doc) {
        if (IConsistencyWindow* check = documents_->CheckWindowOf(doc)) check->OpenAndRun(true);
    });
    // The File command opens the sheet on its first page.
    onEvent(eventSettingsAction_,
            [this](EventDocument& doc) { ShowEventSettings(doc, this, EventSettingsPage{}); });
    onEvent(eventDataAction_, [this](EventDocument& doc) { EditEventDescription(doc, this); });
    connect(commonSettingsAction_, &QAction::triggered, this, [this] {
        if (app_) ShowCommonSettings(*app_);
    });
    for (int i = 0; i < RecentFiles::kCount; ++i) {
        connect(recentActions_[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] {
            if (documents_) documents_->OpenRecent(i);
        });
    }
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);

    connect(undoAction_, &QAction::triggered, this, [this] { UndoOrRedo(true); });
    connect(redoAction_, &QAction::triggered, this, [this] { UndoOrRedo(false); });
    connect(copyAction_, &QAction::triggered, this, [this] {
        if (ICommandTarget* t = Target(); t && t->CanCopy()) t->Copy();
    });
    connect(pasteAction_, &QAction::triggered, this, [this] {
        if (ICommandTarget* t = Target(); t && t->CanPaste()) t->Paste();
    });
    connect(deleteAction_, &QAction::triggered, this, [this] {
        if (ICommandTarget* t = Target(); t && t->CanDelete()) t->Delete();
    });
    connect(renameAction_, &QAction::triggered, this, [this] {
        if (ICommandTarget* t = Target(); t && t->CanRename()) t->Rename();
    });
    const struct {
        const char* name;
        QString text, tip;
        QKeySequence key;
    } records[] = {
        {"recordFirst", tr("&First record"), tr("Edit the first record of the list"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp)},
        {"recordPrevious", tr("&Previous record"), tr("Edit the previous record of the list"),
         QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        {"recordNext", tr("&Next record"), tr("Edit the next record of the list"),
         QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        {"recordLast", tr("&Last record"), tr("Edit the last record of the list"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown)},
    };
    for (int step = 0; step < 4; ++step) {
        QAction* a = Add(nullptr, records[step].text, records[step].name, records[step].tip);
        // The editors own these keys; the menu only shows them.
        a->setShortcut(records[step].key);
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, [this, step] {
            if (ICommandTarget* t = Target(); t && t->CanStepRecord()) t->StepRecord(step);
        });
        recordActions_[step] = a;
    }
    connect(refreshAction_, &QAction::triggered, this, [this] {
        if (ICommandTarget* t = Target()) t->Refresh();
    });
    connect(printAction_, &QAction::triggered, this, [this] {
        if (ICommandTarget* t = Target(); t && t->CanPrint()) t->Print();
    });
    connect(previewAction_, &QAction::triggered, this, [this] {
        if (ICommandTarget* t = Target(); t && t->CanPrint()) t->PrintPreview();
    });

    onEvent(newControlAction_, [this](EventDocument& doc) { NewControl(doc, this); });
    onEvent(newCourseAction_, [this](EventDocument& doc) { NewCourse(doc, this); });
    onEvent(newClassAction_, [this](EventDocument& doc) { NewClass(doc, this); });

    // The listings of the active event, each opened (or activated) through the window kinds.
    struct Listing {
        QAction** action;
        const char* name;
        QString text;
        QString statusTip;
        WindowKind kind;
    };
    const Listing listings[] = {
        {&controlsListingAction_, "controlListing", tr("All controls &listing"),
         tr("Display a listing of all controls"), WindowKind::ControlsListing},
        {&relationsAction_, "controlRelations", tr("Control/course dia&gram"),
         tr("Display a diagram of control/course relationships"), WindowKind::Relations},
        {&coursesListingAction_, "courseListing", tr("&All courses listing"),
         tr("Display a listing of all courses"), WindowKind::CoursesListing},
        {&variationsAction_, "courseVariations", tr("Relay &Course Variations"),
         tr("Display a listing of all relay Course Variations"), WindowKind::CourseVariations},
        {&teamsAction_, "courseTeams", tr("Relay &Team Combinations"),
         tr("Display a listing of all relay Team Combinations"), WindowKind::TeamCombinations},
        {&classesListingAction_, "classListing", tr("All classes listing"),
         tr("Display a listing of all classes"), WindowKind::ClassesListing},
        // Until the predefined punches have their settings page, the Control menu offers their listing.
        {&punchesListingAction_, "punchListing", tr("Predefined &punches listing"),
         tr("Display a listing of the predefined punches"), WindowKind::PunchOverview},
    };
    for (const Listing& l : listings) {
        *l.action = Add(nullptr, l.text, l.name, l.statusTip);
        onEvent(*l.action, [this, kind = l.kind](EventDocument& doc) {
            if (app_) app_->windows.Open(kind, doc);
        });
    }

    connect(cascadeAction_, &QAction::triggered, this, [this] { WindowArrangement::Cascade(*area_); });
    connect(tileAction_, &QAction::triggered, this, [this] { WindowArrangement::Tile(*area_); });
    // Closing a window is its close-check: an editor stores its fields or keeps the window.
    connect(closeWindowAction_, &QAction::triggered, this, [this] {
        if (QMdiSubWindow* w = area_->currentSubWindow()) w->close();
    });
    connect(closeAllAction_, &QAction::triggered, this, [this] {
        // The events first, with one round of questions, then what belongs to no event.
        if (documents_ && !documents_->CloseAll()) return;
        for (QMdiSubWindow* w : area_->subWindowList())
            w->close();
    });
    connect(helpAction_, &QAction::triggered, this, [this] { HelpWindow::Show(this); });
    connect(aboutAction_, &QAction::triggered, this, [this] {
        QMessageBox::about(this, tr("About Orvane"),
                           tr("Orvane %1\n\nPlanning of orienteering events: controls, courses and classes, "
                              "control descriptions, control cards and course maps.")
                               .arg(QLatin1String(ORVANE_VERSION)));
    });
}

void MainFrame::CreateMenus() {
    fileMenu_ = menuBar()->addMenu(tr("&File"));
    fileMenu_->addActions({newAction_, openAction_, saveAction_, saveAsAction_, closeAction_});
    fileMenu_->addSeparator();
    fileMenu_->addAction(checkAction_);
    fileMenu_->addSeparator();
    fileMenu_->addActions({printAction_, previewAction_});
    connect(fileMenu_, &QMenu::aboutToShow, this, &MainFrame::UpdateCommands);
    fileMenu_->addSeparator();
    fileMenu_->addActions({eventSettingsAction_, eventDataAction_, commonSettingsAction_});
    recentSeparator_ = fileMenu_->addSeparator();
    for (QAction* a : recentActions_)
        fileMenu_->addAction(a);
    fileMenu_->addSeparator();
    fileMenu_->addAction(exitAction_);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions({undoAction_, redoAction_});
    edit->addSeparator();
    edit->addActions({copyAction_, pasteAction_, deleteAction_});
    edit->addSeparator();
    edit->addAction(renameAction_);
    edit->addSeparator();
    edit->addAction(refreshAction_);
    connect(edit, &QMenu::aboutToShow, this, &MainFrame::UpdateCommands);

    QMenu* control = menuBar()->addMenu(tr("Co&ntrol"));
    control->addAction(newControlAction_);
    control->addSeparator();
    control->addActions({controlsListingAction_, relationsAction_, punchesListingAction_});
    QMenu* course = menuBar()->addMenu(tr("Co&urse"));
    course->addAction(newCourseAction_);
    course->addSeparator();
    course->addActions({coursesListingAction_, variationsAction_, teamsAction_});
    QMenu* classes = menuBar()->addMenu(tr("Cl&ass"));
    classes->addAction(newClassAction_);
    classes->addSeparator();
    classes->addAction(classesListingAction_);

    QMenu* record = menuBar()->addMenu(tr("Recor&d"));
    for (QAction* a : recordActions_)
        record->addAction(a);
    connect(record, &QMenu::aboutToShow, this, &MainFrame::UpdateCommands);

    // The symbol library belongs to the installation: its commands need no open event.
    QMenu* symbols = menuBar()->addMenu(tr("&Symbols"));
    connect(symbols->addAction(tr("&New Symbol...")), &QAction::triggered, this, [this] {
        if (app_) SymbolCommands::NewSymbol(*app_, this);
    });
    connect(symbols->addAction(tr("&Open Symbol...")), &QAction::triggered, this, [this] {
        if (app_) SymbolCommands::OpenSymbol(*app_, this);
    });
    connect(symbols->addAction(tr("&Delete Symbol...")), &QAction::triggered, this, [this] {
        if (app_) SymbolCommands::DeleteSymbol(*app_, this);
    });
    symbols->addSeparator();
    connect(symbols->addAction(tr("&All symbols")), &QAction::triggered, this, [this] {
        if (!app_) return;
        for (QMdiSubWindow* w : area_->subWindowList()) {
            if (qobject_cast<AllSymbolsView*>(w->widget())) {
                WindowArrangement::Activate(*area_, *w);
                return;
            }
        }
        QMdiSubWindow* w = area_->addSubWindow(new AllSymbolsView(*app_));
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(420, 600);
        w->show();
    });

    windowMenu_ = menuBar()->addMenu(tr("&Window"));
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainFrame::UpdateWindowMenu);
    UpdateWindowMenu();

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(helpAction_);
    help->addSeparator();
    help->addAction(aboutAction_);
}

void MainFrame::CreateBars() {
    // The symbol palette sits to the left of the standard bar on the same row.
    paletteBar_ = new QToolBar(tr("Symbols"), this);
    paletteBar_->setObjectName(QStringLiteral("SymbolPaletteBar"));
    paletteBar_->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBar(Qt::TopToolBarArea, paletteBar_);

    standardBar_ = new QToolBar(tr("Standard"), this);
    standardBar_->setObjectName(QStringLiteral("StandardBar"));
    standardBar_->setAllowedAreas(Qt::AllToolBarAreas);
    standardBar_->setFloatable(true);
    standardBar_->setMovable(true);
    standardBar_->addActions({newAction_, openAction_, saveAction_});
    standardBar_->addSeparator();
    standardBar_->addActions({copyAction_, pasteAction_, deleteAction_});
    addToolBar(Qt::TopToolBarArea, standardBar_);

    QStatusBar* bar = statusBar();
    bar->addWidget(new QLabel(tr("Ready"), bar), 1);
    const QStringList names{tr("CAP"), tr("NUM"), tr("SCRL")};
    for (std::size_t i = 0; i < indicators_.size(); ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("indicator%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(names[static_cast<int>(i)]) + 12);
        label->setProperty("indicatorText", names[static_cast<int>(i)]);
        bar->addPermanentWidget(label);
        indicators_[i] = label;
        static constexpr const char* kLights[] = {"capslock", "numlock", "scrolllock"};
        lockLights_[i] = LockLightFiles(kLights[i]);
    }
}

void MainFrame::Attach(AppContext& app, DocumentManager& documents) {
    app_ = &app;
    documents_ = &documents;
    connect(&documents, &DocumentManager::DocumentsChanged, this, &MainFrame::UpdateCommands);
    UpdateCommands();
}

ICommandTarget* MainFrame::Target() const {
    QMdiSubWindow* window = area_->currentSubWindow();
    return window ? dynamic_cast<ICommandTarget*>(window->widget()) : nullptr;
}

void MainFrame::UndoOrRedo(bool undo) {
    EventDocument* doc = documents_ ? documents_->Active() : nullptr;
    if (!doc) return;
    // What the active editor shows but has not stored yet is the newest change: it is stored
    // first, so that Undo takes back what the person sees changing.
    if (ICommandTarget* t = Target(); t && !t->CloseCheck()) return;
    if (undo)
        doc->Undo();
    else
        doc->Redo();
    UpdateCommands();
}

void MainFrame::UpdateCommands() {
    const bool haveEvent = documents_ && documents_->Active() != nullptr;
    for (QAction* a : {saveAction_, saveAsAction_, closeAction_, checkAction_, eventSettingsAction_,
                       eventDataAction_, newControlAction_, newCourseAction_, newClassAction_,
                       controlsListingAction_, relationsAction_, coursesListingAction_, variationsAction_,
                       teamsAction_, classesListingAction_, punchesListingAction_})
        a->setEnabled(haveEvent);
    newAction_->setEnabled(documents_ != nullptr);
    openAction_->setEnabled(documents_ != nullptr);
    commonSettingsAction_->setEnabled(app_ != nullptr);

    ICommandTarget* target = Target();
    const EventDocument* active = documents_ ? documents_->Active() : nullptr;
    undoAction_->setEnabled(active && active->CanUndo());
    undoAction_->setText(active && active->CanUndo()
                             ? tr("&Undo %1").arg(QString::fromStdString(active->UndoName()))
                             : tr("&Undo"));
    redoAction_->setEnabled(active && active->CanRedo());
    redoAction_->setText(active && active->CanRedo()
                             ? tr("Red&o %1").arg(QString::fromStdString(active->RedoName()))
                             : tr("Red&o"));
    copyAction_->setEnabled(target && target->CanCopy());
    pasteAction_->setEnabled(target && target->CanPaste());
    deleteAction_->setEnabled(target && target->CanDelete());
    refreshAction_->setEnabled(target != nullptr);
    renameAction_->setEnabled(target && target->CanRename());
    for (QAction* a : recordActions_)
        a->setEnabled(target && target->CanStepRecord());
    printAction_->setEnabled(target && target->CanPrint());
    previewAction_->setEnabled(target && target->CanPrint());

    const bool haveWindows = !area_->subWindowList().isEmpty();
    for (QAction* a : {cascadeAction_, tileAction_, closeWindowAction_, closeAllAction_})
        a->setEnabled(haveWindows);

    UpdateTitle();
    UpdateRecentFiles();
    UpdateIndicators();
}

void MainFrame::UpdateTitle() {
    const EventDocument* doc = documents_ ? documents_->Active() : nullptr;
    if (!doc) {
        setWindowTitle(QLatin1String(kProgramName));
        setWindowModified(false);
        return;
    }
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(QLatin1String(kProgramName), documents_->TitleOf(*doc)));
    setWindowModified(doc->IsModified());
}

void MainFrame::UpdateRecentFiles() {
    const QStringList recent = documents_ ? documents_->Recent().Files() : QStringList();
    for (int i = 0; i < RecentFiles::kCount; ++i) {
        QAction* a = recentActions_[static_cast<std::size_t>(i)];
        const bool used = i < recent.size();
        a->setVisible(used);
        if (used) {
            QString path = QDir::toNativeSeparators(recent[i]);
            a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(
                path.replace(QLatin1Char('&'), QStringLiteral("&&"))));
        }
    }
    recentSeparator_->setVisible(!recent.isEmpty());
}

void MainFrame::UpdateWindowMenu() {
    windowMenu_->clear();
    windowMenu_->addActions({cascadeAction_, tileAction_});
    windowMenu_->addSeparator();
    windowMenu_->addActions({closeWindowAction_, closeAllAction_});
    const QList<QMdiSubWindow*> windows = area_->subWindowList();
    if (!windows.isEmpty()) windowMenu_->addSeparator();
    int n = 0;
    for (QMdiSubWindow* w : windows) {
        ++n;
        const QString title = w->windowTitle().replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = windowMenu_->addAction(n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(title) : title);
        a->setCheckable(true);
        a->setChecked(w == area_->currentSubWindow());
        connect(a, &QAction::triggered, area_, [this, window = QPointer<QMdiSubWindow>(w)] {
            if (window) WindowArrangement::Activate(*area_, *window);
        });
    }
}

void MainFrame::UpdateIndicators() {
    for (std::size_t i = 0; i < indicators_.size(); ++i) {
        QLabel* label = indicators_[i];
        label->setText(AnyLit(lockLights_[i]) ? label->property("indicatorText").toString() : QString());
    }
}

void MainFrame::SaveBars() {
    store_.Set(kBarStateKey, saveState().toBase64().toStdString());
    store_.Set(kGeometryKey, saveGeometry().toBase64().toStdString());
}

void MainFrame::RestoreBars() {
    // A layout that does not fit these bars any more is no reason to refuse starting.
    if (const auto saved = store_.Get(kBarStateKey))
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*saved)));
    // Where the window was; the first time, most of the screen.
    const auto geometry = store_.Get(kGeometryKey);
    if (geometry && restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(*geometry)))) return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        resize(available.size() * 4 / 5);
        move(available.center() - rect().center());
    }
}

void MainFrame::closeEvent(QCloseEvent* event) {
    SaveBars();
    settings_.startMaximised = isMaximized();
    settings_.WriteWindowState(store_); // flushes the bar layout and the geometry too
    if (documents_ && !documents_->CloseAll()) {
        event->ignore();
        return;
    }
    idle_->stop();
    event->accept();
}
