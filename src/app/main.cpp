// orvane: the desktop program for planning orienteering events.
#include "app/MainFrame.h"
#include "app/OrvaneApp.h"
#include "settings/qt/QtSettingsStore.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    OrvaneApplication qapp(argc, argv);
    QApplication::setOrganizationName(QLatin1String(QtSettingsStore::kOrganisation));
    QApplication::setApplicationName(QLatin1String(QtSettingsStore::kApplication));
#ifdef ORVANE_VERSION
    QApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
#endif
    QApplication::setWindowIcon(MainFrame::ProgramIcon());

    // Menus and dialogs follow the locale, as the numbered texts do.
    Translations translations;
    translations.Install(Strings::CurrentLanguage());

    QtSettingsStore store;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    OrvaneApp app(store, DataDirectories::OfThisProgram(), arguments);
    // Start-up runs before events are delivered: memory that runs out there ends the program
    // as it ends a command of orvane-cli.
    bool started = false;
    if (!DeliverOrReport([&] {
            started = app.Start();
            return true;
        }))
        return 2;
    if (!started) return 1;
    return QApplication::exec();
}
