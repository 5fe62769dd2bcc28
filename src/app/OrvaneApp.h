// The application: start-up in its fixed order, and what lives from start-up to exit (the main
// frame, the window-kind table, the symbol library, the predefined punches, the open events).
#pragma once

#include "cards/Punches.h"
#include "descriptions/SymbolLibrary.h"
#include "platform/DataDirectory.h"
#include "platform/Strings.h"
#include "settings/UserSettings.h"
#include "ui/AppContext.h"
#include "ui/WindowKinds.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DocumentManager;
class ISettingsStore;
class MainFrame;
class QtPerson;
class RecentFiles;
class WindowKindTable;

// How the main window asks to be shown when the program starts.
enum class ShowMode { Normal, Maximised, Minimised };

class OrvaneApp {
public:
    struct Options {
        ShowMode show = ShowMode::Normal;
        // Called once the kinds are registered, before a file is opened (tests put their own
        // factories in here).
        std::function<void(WindowKindTable&)> afterRegistration;
    };

    // arguments: the command line without the program's name.
    OrvaneApp(ISettingsStore& store, DataDirectories dirs, QStringList arguments);
    ~OrvaneApp();
    OrvaneApp(const OrvaneApp&) = delete;
    OrvaneApp& operator=(const OrvaneApp&) = delete;

    // Runs the start-up steps in order: the main frame (reading every setting), the recent
    // files, the application directory, the window kinds, the symbol library, the file named
    // on the command line, and showing the main window. False when start-up ended early.
    bool Start(const Options& options);
    bool Start() { return Start(Options{}); }

    MainFrame& Frame() const { return *frame_; }
    WindowKindTable& Windows() const { return *windows_; }
    DocumentManager& Documents() const { return *documents_; }
    RecentFiles& Recent() const { return *recent_; }
    QtPerson& Person() const { return *person_; }
    AppContext& Context() const { return *context_; }
    CSymbolLibrary& Symbols() { return symbols_; }
    PredefinedPunches& Punches() { return punches_; }
    // The program's own directory, where the symbol library and the punches are looked for first.
    const QString& ApplicationDirectory() const { return applicationDirectory_; }
    // The event file the command line names, if any.
    std::optional<QString> FileToOpen() const;

private:
    void RegisterWindowKinds();

    ISettingsStore& store_;
    DataDirectories dirs_;
    QStringList arguments_;
    QString applicationDirectory_;
    CSymbolLibrary symbols_;
    PredefinedPunches punches_;
    std::unique_ptr<QtPerson> person_;
    std::unique_ptr<MainFrame> frame_;
    WindowKindTable* windows_ = nullptr; // owned by the frame's window area
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<RecentFiles> recent_;
    // Declared last: the events and their windows go before the frame and the table.
    std::unique_ptr<DocumentManager> documents_;
};

// The symbol language in use: the one chosen in the settings, else the locale's.
std::uint16_t EffectiveSymbolLanguage(const UserSettings& settings);

// The factory of a record editor's window kind: the window follows its editor from record to
// record, so that opening the record it shows activates it and deleting that record closes it.
WindowFactory EditorWindowFactory(WindowKindTable& table, QWidget* (*make)(EventDocument&, COrvaneObject*));

// Runs deliver. When memory runs out on the way, the person is told so and the result is false:
// the program goes on with what it has instead of ending.
bool DeliverOrReport(const std::function<bool()>& deliver);

// The program's QApplication: every event is delivered through DeliverOrReport.
class OrvaneApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// The translations of the program's menus and dialogs, and Qt's own, for one language.
class Translations {
public:
    Translations() = default;
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs the language's translations in the running application (English needs none).
    // False when the program's own translation could not be loaded.
    bool Install(Language language);

private:
    void Remove();
    std::vector<std::unique_ptr<QTranslator>> installed_;
};
