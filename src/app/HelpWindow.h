// The user guide in a window of its own: docs/user-guide.md, built into the program and shown
// as formatted text, so that it needs neither a browser nor an installed copy.
#pragma once

#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The guide as the program carries it (Markdown).
    static QString GuideText();
    // Shows the one help window of the program, made on first use, in front of the others.
    static HelpWindow& Show(QWidget* mainWindow);

    QTextBrowser& Browser() const { return *browser_; }

private:
    explicit HelpWindow(QWidget* mainWindow);

    QTextBrowser* browser_ = nullptr;
};
