// The help window: the user guide as formatted text, links to the outside opened by the system.
#include "app/HelpWindow.h"

#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

QString HelpWindow::GuideText() {
    QFile guide(QStringLiteral(":/docs/user-guide.md"));
    if (!guide.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(guide.readAll());
}

HelpWindow::HelpWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false); // kept for the next F1, where it was left
    setWindowTitle(tr("Orvane Help"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("guide"));
    browser_->setOpenExternalLinks(true);
    browser_->document()->setDocumentMargin(12);
    browser_->setMarkdown(GuideText());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    resize(760, 820);
}

HelpWindow& HelpWindow::Show(QWidget* mainWindow) {
    auto* window =
        mainWindow ? mainWindow->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window) {
        window = new HelpWindow(mainWindow);
        // First over the main window; later where the person left it.
        if (mainWindow) window->move(mainWindow->geometry().center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}
