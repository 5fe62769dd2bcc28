// Listing windows: a table model over the listing, a delegate that draws each cell through the
// same code as the printed report, and printing through the report pages.
#include "views/ListingView.h"

#include "cards/Punches.h"
#include "graphics/qt/PainterSurface.h"
#include "listings/ListingReport.h"
#include "listings/Listings.h"
#include "model/EventDocument.h"
#include "settings/UserSettings.h"
#include "ui/AppContext.h"
#include "views/WindowTitle.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Logical units (0.1 mm at 96 dpi's grid units) of a pixel rectangle, y up.
Rect ToLogical(const QRect& r) {
    auto t = [](int px) { return static_cast<std::int32_t>(std::lround(px * 254.0 / 96.0)); };
    return {t(r.left()), -t(r.top()), t(r.left() + r.width()), -t(r.top() + r.height())};
}

class ListingModel : public QAbstractTableModel {
public:
    explicit ListingModel(const ListingTable& t, QObject* parent) : QAbstractTableModel(parent), t_(t) {}
    // Row 0 of the table is the header row: it is shown as the grid's first row, as it prints.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(t_.rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(t_.columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
        const auto r = static_cast<std::size_t>(index.row()), c = static_cast<std::size_t>(index.column());
        if (r >= t_.rows.size() || c >= t_.rows[r].cells.size()) return {};
        return QString::fromStdString(t_.rows[r].cells[c].text);
    }

private:
    const ListingTable& t_;
};

class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(const ListingTable& t, AppContext& app, QObject* parent)
        : QStyledItemDelegate(parent), t_(t), app_(app) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto r = static_cast<std::size_t>(index.row()), c = static_cast<std::size_t>(index.column());
        if (r >= t_.rows.size() || c >= t_.rows[r].cells.size()) return;
        painter->save();
        painter->fillRect(option.rect, r == 0 ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
        {
            PainterSurface surface(*painter);
            DrawListingCell(surface, t_.rows[r].cells[c], ToLogical(option.rect), CellFontsOf(app_.settings),
                            app_.symbols);
        }
        // The cells are drawn as on paper; a tint over them shows where the keys have moved to.
        if (option.state & QStyle::State_Selected) {
            QColor tint = option.palette.color(QPalette::Highlight);
            tint.setAlpha(70);
            painter->fillRect(option.rect, tint);
        }
        painter->restore();
    }

private:
    const ListingTable& t_;
    AppContext& app_;
};

} // namespace

ListingView::ListingView(ListingTable table, std::string eventName, AppContext& app, QWidget* parent)
    : QWidget(parent), table_(std::move(table)), eventName_(std::move(eventName)), app_(app) {
    // The punch list is the program's, not the event's: its title is the listing's alone, as on paper.
    const QString title = QString::fromStdString(table_.title);
    setWindowTitle(table_.eventNameInReport ? EventWindowTitle(title, eventName_) : title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grid_ = new QTableView(this);
    grid_->setModel(new ListingModel(table_, grid_));
    grid_->setItemDelegate(new CellDelegate(table_, app_, grid_));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    layout->addWidget(grid_);

    // Widths and heights in grid units, measured with the listing font as printed: columns
    // widened for their headers, rows as tall as their measured text.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
    probe.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
    QPainter measurePainter(&probe);
    PainterSurface measure(measurePainter);
    const CellFonts fonts = CellFontsOf(app_.settings);
    FitColumnsToHeaders(measure, table_, fonts);
    const double scale = logicalDpiX() / 96.0;
    for (std::size_t c = 0; c < table_.columns.size(); ++c) {
        const int units = table_.columns[c].width > 0 ? table_.columns[c].width : kDefaultColumnUnits;
        grid_->setColumnWidth(static_cast<int>(c), static_cast<int>(std::lround(units * scale)));
    }
    for (std::size_t r = 0; r < table_.rows.size(); ++r) {
        const std::int32_t tenths = RowHeightTenths(measure, table_, r, fonts);
        grid_->setRowHeight(static_cast<int>(r),
                            static_cast<int>(std::lround(tenths * 96.0 / 254.0 * scale)));
    }
    resize(std::min(1000, grid_->horizontalHeader()->length() + 30), 500);
}

void ListingView::SetNote(const QString& note) {
    if (!note_) {
        note_ = new QLabel(this);
        note_->setObjectName(QStringLiteral("note"));
        note_->setWordWrap(true);
        note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        note_->setMargin(6);
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, note_);
    }
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

int ListingView::RowHeightPixels(int row) const {
    return grid_->rowHeight(row);
}

namespace {

void PrintOn(QPrinter& printer, const ListingTable& table, const std::string& eventName, AppContext& app) {
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    const QRectF paper = printer.paperRect(QPrinter::Millimeter);
    const Size page{static_cast<std::int32_t>(std::lround(paper.width() * 10)),
                    static_cast<std::int32_t>(std::lround(paper.height() * 10))};
    // The surface's origin is the paper's corner: the printable area starts further in.
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    PainterSurface surface(painter, 1.0, -printable.topLeft());
    const ReportPlan plan = PlanReport(surface, table, app.settings, page);
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
        if (p > 0) printer.newPage();
        DrawReportPage(surface, table, plan, static_cast<int>(p), eventName, app.settings, page, app.symbols);
    }
}

} // namespace

void ListingView::Print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintOn(printer, table_, eventName_, app_);
}

void ListingView::PrintPreview() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { PrintOn(*p, table_, eventName_, app_); });
    preview.exec();
}

void RegisterListingWindows(AppContext& app) {
    using Builder = ListingTable (*)(const EventDocument&);
    const std::pair<WindowKind, Builder> kinds[] = {
        {WindowKind::ControlsListing, listings::ControlOverview},
        {WindowKind::CoursesListing, listings::CourseOverview},
        {WindowKind::ClassesListing, listings::ClassOverview},
        {WindowKind::Relations, listings::ControlCourseRelations},
        {WindowKind::CourseVariations, listings::CourseVariations},
        {WindowKind::TeamCombinations, listings::TeamCombinations},
    };
    for (const auto& [kind, build] : kinds) {
        app.windows.Register(kind, FrameKind::Sizable,
                             [&app, build = build](EventDocument& doc, COrvaneObject*) {
                                 return new ListingView(build(doc), doc.GetName(), app);
                             });
    }
    app.windows.Register(
        WindowKind::PunchOverview, FrameKind::Sizable, [&app](EventDocument& doc, COrvaneObject*) {
            auto* view = new ListingView(listings::PunchOverview(app.punches), doc.GetName(), app);
            view->SetNote(QString::fromStdString(EmptyPunchesNote(app.punches, app.dataDirectories)));
            return view;
        });
}
