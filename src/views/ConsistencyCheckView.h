// The consistency check window of an event, and the check-before-printing link to it.
#pragma once

#include "model/ConsistencyCheck.h"
#include "model/ViewObserver.h"
#include "ui/CommandTarget.h"

#include <QWidget>

#include <vector>

class EventDocument;
class QListWidget;
struct AppContext;

// The window's view, for the window-kind table.
QWidget* MakeConsistencyCheckView(EventDocument& doc, AppContext& app);

// "Database consistency check": the check's headings and errors in a list, or that it found
// none. Double-clicking an error (or Enter on it) opens the editor of its record; "&Recheck"
// and F5 run the check again.
class ConsistencyCheckView : public QWidget, public ICommandTarget, public IViewObserver {
    Q_OBJECT
public:
    explicit ConsistencyCheckView(EventDocument& doc, QWidget* parent = nullptr);
    ~ConsistencyCheckView() override;

    EventDocument& Document() const { return doc_; }
    // Whether the check takes the classes too; true for a new window.
    bool CheckClasses() const { return checkClasses_; }
    void SetCheckClasses(bool checkClasses) { checkClasses_ = checkClasses; }
    // Fills the list anew; true when no error was found.
    bool RunCheck();
    bool AllWell() const { return allWell_; }

    void Refresh() override { RunCheck(); }
    void OnUpdate(Change hint, COrvaneObject* record) override;

private:
    void UpdateTitle();
    void EditLine(int row);
    void CloseWindow();

    EventDocument& doc_;
    QListWidget* list_;
    std::vector<COrvaneObject*> records_; // per list line; none for headings and deleted records
    bool checkClasses_ = true;
    bool allWell_ = true;
};

// Opens (or activates) the event's check window through the window-kind table and runs it.
class ConsistencyWindows : public IConsistencyWindow {
public:
    ConsistencyWindows(EventDocument& doc, AppContext& app) : doc_(doc), app_(app) {}
    bool OpenAndRun(bool checkClasses) override;
    void Close() override;

private:
    EventDocument& doc_;
    AppContext& app_;
};
