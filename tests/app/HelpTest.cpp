// Help: F1 shows the user guide in a window of the program, and the guide names only menu
// commands the program has.
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "settings/SettingsStore.h"

#include "app/TestApp.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include <map>

namespace {

// A menu's text as the guide writes it: without the ampersand and the dots of a dialog.
QString Plain(QString text) {
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("..."))) text.chop(3);
    return text;
}

TEST(Help, F1ShowsTheUserGuideInOneWindow) {
    App();
    MemorySettingsStore store;
    MainFrame frame(store);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    const auto help = frame.findChild<QAction*>(QStringLiteral("helpContents"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), QStringLiteral("Orvane &Help"));
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));

    QTest::keyClick(&frame, Qt::Key_F1);
    auto* window = frame.findChild<HelpWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvane Help"));
    const QString shown = window->Browser().toPlainText();
    for (const char* heading :
         {"Getting started with the example event", "The windows", "Printing", "The command-line tool"})
        EXPECT_TRUE(shown.contains(QLatin1String(heading))) << heading;
    EXPECT_FALSE(shown.contains(QLatin1String("**"))) << "the Markdown is shown formatted";

    window->close();
    help->trigger();
    EXPECT_EQ(frame.findChildren<HelpWindow*>().size(), 1) << "F1 again shows the same window";
    EXPECT_TRUE(window->isVisible());
}

// The program carries the guide of the repository, and every "Menu → Command" it names is a
// command of that menu.
TEST(Help, TheGuideIsTheRepositorysAndItsMenuCommandsExist) {
    App();
    QFile file(QStringLiteral(ORVANE_SOURCE_DIR "/docs/user-guide.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(file.readAll());
    EXPECT_EQ(HelpWindow::GuideText(), guide);

    MemorySettingsStore store;
    MainFrame frame(store);
    std::map<QString, QStringList> menus;
    for (QAction* title : frame.menuBar()->actions()) {
        if (!title->menu()) continue;
        emit title->menu()->aboutToShow();
        for (QAction* a : title->menu()->actions())
            menus[Plain(title->text())] << Plain(a->text());
    }
    const QRegularExpression path(QStringLiteral("\\*\\*([^*→]+?)\\s*→\\s*([^*]+?)\\*\\*"));
    int named = 0;
    for (auto it = path.globalMatch(QString(guide).replace(QLatin1Char('\n'), QLatin1Char(' ')));
         it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString menu = m.captured(1).simplified(), command = m.captured(2).simplified();
        ++named;
        ASSERT_TRUE(menus.count(menu)) << "no menu " << menu.toStdString();
        EXPECT_TRUE(menus[menu].contains(command))
            << menu.toStdString() << " has no " << command.toStdString();
    }
    EXPECT_GE(named, 20);
}

} // namespace
