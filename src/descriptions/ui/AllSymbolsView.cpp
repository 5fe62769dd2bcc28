#include "descriptions/ui/AllSymbolsView.h"

#include "descriptions/DescriptionRows.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/qt/PainterSurface.h"
#include "model/Control.h"
#include "ui/AppContext.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// The description column a symbol belongs in, by the first character of its code; -1 for
// codes that fit no column (the row is then drawn without the symbol).
int ColumnOf(const std::string& code) {
    if (code.empty()) return -1;
    switch (code[0]) {
    case '0':
        return 2;
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
        return 3;
    case '7':
        return 4;
    case '8':
        return 6;
    case '9':
        return 7;
    default:
        return -1;
    }
}

// The page in 0.1 mm, y up, its top-left corner at the widget's.
class AllSymbolsPage : public QWidget {
public:
    explicit AllSymbolsPage(AppContext& app) : app_(app) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        Resize();
    }

    void Resize() {
        const double px = logicalDpiX() / 254.0;
        const int count = static_cast<int>(app_.symbols.size());
        setFixedSize(static_cast<int>(std::lround(AllSymbolsView::kPageWidth * px)),
                     static_cast<int>(std::lround(AllSymbolsView::PageHeight(count) * px)));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        painter.setClipRect(event->rect());
        PainterSurface surface(painter);
        Rect box{70, -70, 630, -140};
        const DrawingKit kit(box, app_.settings);
        const RowPainter rows{surface, kit, app_.symbols};
        for (const auto& symbol : app_.symbols.Symbols()) {
            if (surface.RectVisible(box)) {
                surface.SetFont(kit.header);
                surface.SetTextAlign(AlignLeft | AlignTop);
                surface.TextOut({box.left, box.top}, app_.symbols.DisplayString(*symbol));
            }
            MoveDown(box, 1);
            if (surface.RectVisible(box)) {
                CControl sample(nullptr);
                if (const int column = ColumnOf(symbol->code); column >= 0)
                    sample.columns[static_cast<std::size_t>(column)].Set(symbol->code,
                                                                         DescriptionColumn::OneSymbol, 0);
                DrawControlRow(rows, sample, box, 0, false, true);
            } else {
                MoveDown(box, 1);
            }
            box.top -= 35;
            box.bottom -= 35;
        }
    }

private:
    AppContext& app_;
};

} // namespace

AllSymbolsView::AllSymbolsView(AppContext& app, QWidget* parent) : QScrollArea(parent), app_(app) {
    setWindowTitle(tr("All symbols"));
    setObjectName("allSymbols");
    setWidget(new AllSymbolsPage(app_));
    setBackgroundRole(QPalette::Dark);
}

void AllSymbolsView::Refresh() {
    if (auto* page = dynamic_cast<AllSymbolsPage*>(widget())) {
        page->Resize();
        page->update();
    }
}

void AllSymbolsView::RefreshAll() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* view = qobject_cast<AllSymbolsView*>(w)) view->Refresh();
}
