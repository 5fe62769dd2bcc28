// A listing in a window: the grid of a ListingTable with the cell kinds drawn as on paper,
// printed and previewed as its report.
#pragma once

#include "listings/ListingTable.h"
#include "ui/CommandTarget.h"
#include "ui/WindowKinds.h"

#include <QWidget>

#include <functional>

class EventDocument;
class QLabel;
class QTableView;
struct AppContext;

class ListingView : public QWidget, public ICommandTarget {
    Q_OBJECT
public:
    // The table is made once, when the window opens: later edits show when it is opened again.
    ListingView(ListingTable table, std::string eventName, AppContext& app, QWidget* parent = nullptr);

    const ListingTable& Table() const { return table_; }
    QTableView& Grid() const { return *grid_; }
    // A line above the grid that says why it shows what it shows; hidden when empty.
    void SetNote(const QString& note);
    // Row height in pixels as the grid shows it.
    int RowHeightPixels(int row) const;

    bool CanPrint() const override { return true; }
    void Print() override;
    void PrintPreview() override;

private:
    ListingTable table_;
    std::string eventName_;
    AppContext& app_;
    QTableView* grid_ = nullptr;
    QLabel* note_ = nullptr;
};

// Registers the seven listing windows (controls, courses, classes, relations, variations,
// teams, punch overview) in the window-kind table.
void RegisterListingWindows(AppContext& app);
