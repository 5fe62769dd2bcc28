// The "All symbols" window: every symbol of the library with its display string and a sample
// description row, scrolling.
#pragma once

#include <QScrollArea>

struct AppContext;

class AllSymbolsView : public QScrollArea {
    Q_OBJECT
public:
    explicit AllSymbolsView(AppContext& app, QWidget* parent = nullptr);

    // Takes up the library's current contents.
    void Refresh();
    // Refreshes every open "All symbols" window (after the library changed).
    static void RefreshAll();

    // Height of the page in 0.1 mm: 175 per symbol and 140 more.
    static int PageHeight(int symbolCount) { return symbolCount * 175 + 140; }
    static constexpr int kPageWidth = 700;

private:
    AppContext& app_;
};
