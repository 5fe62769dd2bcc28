// The main window: menus, the standard toolbar, the symbol palette's bar, the status bar and
// the area the event windows live in.
#pragma once

#include "app/DocumentManager.h"
#include "settings/UserSettings.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>

class ICommandTarget;
class ISettingsStore;
class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
struct AppContext;

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Where the bar layout is kept: base64 of the bars' state, in the group "General".
    static constexpr const char* kBarStateKey = "General/BarState";
    // The main window's place and size, base64 of its geometry.
    static constexpr const char* kGeometryKey = "General/Geometry";

    // Reads every setting from the store and restores the bar layout and the window's place.
    explicit MainFrame(ISettingsStore& store, QWidget* parent = nullptr);
    ~MainFrame() override;

    // The program's icon, for the main window and the application.
    static QIcon ProgramIcon();

    UserSettings& Settings() { return settings_; }
    QMdiArea& Area() const { return *area_; }
    QToolBar* StandardBar() const { return standardBar_; }
    // Empty until the symbol palette moves in.
    QToolBar* PaletteBar() const { return paletteBar_; }

    // Connects the commands to the events; until then they do nothing.
    void Attach(AppContext& app, DocumentManager& documents);
    // Enables the commands from the active event and window, and follows the title and the
    // recent files. Runs by itself whenever the program is idle for a moment.
    void UpdateCommands();
    // Edit → Undo and Redo on the active event.
    void UndoOrRedo(bool undo);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateBars();
    void SaveBars();
    void RestoreBars();
    ICommandTarget* Target() const;
    void UpdateTitle();
    void UpdateRecentFiles();
    void UpdateWindowMenu();
    void UpdateIndicators();
    QAction* Add(QMenu* menu, const QString& text, const char* name, const QString& statusTip);

    ISettingsStore& store_;
    UserSettings settings_;
    AppContext* app_ = nullptr;
    QPointer<DocumentManager> documents_; // goes before the frame when the program ends

    QMdiArea* area_ = nullptr;
    QToolBar* standardBar_ = nullptr;
    QToolBar* paletteBar_ = nullptr;
    QTimer* idle_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QAction* newAction_ = nullptr;
    QAction* renameAction_ = nullptr;
    QAction* recordActions_[4] = {};
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* closeAction_ = nullptr;
    QAction* checkAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* previewAction_ = nullptr;
    QAction* eventSettingsAction_ = nullptr;
    QAction* eventDataAction_ = nullptr;
    QAction* commonSettingsAction_ = nullptr;
    std::array<QAction*, 4> recentActions_{};
    QAction* recentSeparator_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* refreshAction_ = nullptr;
    QAction* newControlAction_ = nullptr;
    QAction* newCourseAction_ = nullptr;
    QAction* newClassAction_ = nullptr;
    QAction* controlsListingAction_ = nullptr;
    QAction* relationsAction_ = nullptr;
    QAction* coursesListingAction_ = nullptr;
    QAction* variationsAction_ = nullptr;
    QAction* teamsAction_ = nullptr;
    QAction* classesListingAction_ = nullptr;
    QAction* punchesListingAction_ = nullptr;
    QAction* cascadeAction_ = nullptr;
    QAction* tileAction_ = nullptr;
    QAction* closeWindowAction_ = nullptr;
    QAction* closeAllAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    std::array<QLabel*, 3> indicators_{}; // caps, num and scroll lock
    std::array<QStringList, 3> lockLights_;
};
