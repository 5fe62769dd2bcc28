// The main event window: three record lists that follow the event's change hints, the Edit
// commands on the focused list, and the map scale button.
#include "views/EventView.h"

#include "model/Change.h"
#include "model/EventDocument.h"
#include "platform/CodePage.h"
#include "platform/Strings.h"
#include "ui/AppContext.h"
#include "views/Clipboard.h"
#include "views/RecordDialogs.h"
#include "views/WindowTitle.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <unordered_set>

namespace {

constexpr int kRecordRole = Qt::UserRole;
constexpr int kSortKeyRole = Qt::UserRole + 1;

COrvaneObject* RecordOf(const QListWidgetItem* item) {
    return reinterpret_cast<COrvaneObject*>(item->data(kRecordRole).value<quintptr>());
}

// Lines keep their record's sort key so that a line finds its place without asking a record
// that may be on its way out. Keys compare as the bytes the event file stores.
QByteArray SortKeyOf(const COrvaneObject& r) {
    return QByteArray::fromStdString(FromUtf8Lossy(r.GetSortKey(), CodePage::Windows1252));
}

int RowOf(const QListWidget* list, const COrvaneObject* r) {
    for (int row = 0; row < list->count(); ++row)
        if (RecordOf(list->item(row)) == r) return row;
    return -1;
}

bool HasLineWithText(const QListWidget* list, const QString& text) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text) return true;
    return false;
}

QListWidgetItem* MakeLine(COrvaneObject& r, const QString& text) {
    auto* item = new QListWidgetItem(text);
    item->setData(kRecordRole, QVariant::fromValue(reinterpret_cast<quintptr>(&r)));
    item->setData(kSortKeyRole, SortKeyOf(r));
    return item;
}

// Adds a line for the record in sort-key order; none for an empty name or when a line with the
// same text is there already. Returns the new row or -1.
int InsertLine(QListWidget* list, COrvaneObject& r) {
    const QString text = QString::fromStdString(r.GetName(false));
    if (text.isEmpty() || HasLineWithText(list, text)) return -1;
    const QByteArray key = SortKeyOf(r);
    int row = list->count();
    while (row > 0 && key < list->item(row - 1)->data(kSortKeyRole).toByteArray())
        --row;
    list->insertItem(row, MakeLine(r, text));
    return row;
}

template <class T> std::vector<COrvaneObject*> Records(const RecordList<T>& list) {
    std::vector<COrvaneObject*> v;
    v.reserve(list.size());
    for (const auto& r : list)
        v.push_back(r.get());
    return v;
}

template <class T> std::vector<const T*> Typed(const std::vector<COrvaneObject*>& records) {
    std::vector<const T*> v;
    v.reserve(records.size());
    for (auto* r : records)
        v.push_back(static_cast<const T*>(r));
    return v;
}

} // namespace

struct EventView::Ui {
    QListWidget* controls = nullptr;
    QListWidget* courses = nullptr;
    QListWidget* classes = nullptr;
    QPushButton* mapScale = nullptr;
    bool shown = false;
};

EventView::EventView(EventDocument& doc, AppContext& app, QWidget* parent)
    : QWidget(parent), doc_(doc), app_(app), ui_(new Ui) {
    const auto makeList = [this](const char* name, QListWidget::SelectionMode mode) {
        auto* list = new QListWidget(this);
        list->setObjectName(QString::fromLatin1(name));
        list->setSelectionMode(mode);
        list->installEventFilter(this);
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { EditCurrent(list); });
        return list;
    };
    ui_->controls = makeList("controls", QAbstractItemView::ExtendedSelection);
    // Several columns of codes side by side, scrolled sideways.
    ui_->controls->setFlow(QListView::TopToBottom);
    ui_->controls->setWrapping(true);
    ui_->controls->setResizeMode(QListView::Adjust);
    ui_->controls->setUniformItemSizes(true);
    ui_->courses = makeList("courses", QAbstractItemView::ExtendedSelection);
    ui_->classes = makeList("classes", QAbstractItemView::ExtendedSelection);

    ui_->mapScale = new QPushButton(this);
    ui_->mapScale->setObjectName(QStringLiteral("mapScale"));
    connect(ui_->mapScale, &QPushButton::clicked, this,
            [this] { EditEventDescription(doc_, app_.mainWindow ? app_.mainWindow : this); });

    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(label(tr("Controls:"), ui_->controls), 0, 0, 1, 2);
    grid->addWidget(ui_->controls, 1, 0, 1, 2);
    grid->addWidget(label(tr("Courses:"), ui_->courses), 2, 0);
    grid->addWidget(label(tr("Classes:"), ui_->classes), 2, 1);
    grid->addWidget(ui_->courses, 3, 0);
    grid->addWidget(ui_->classes, 3, 1);
    grid->addWidget(ui_->mapScale, 4, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(3, 1);
    setTabOrder(ui_->controls, ui_->courses);
    setTabOrder(ui_->courses, ui_->classes);
    setTabOrder(ui_->classes, ui_->mapScale);

    UpdateCaption();
    doc_.AddObserver(this);
}

EventView::~EventView() {
    doc_.RemoveObserver(this);
    delete ui_;
}

QListWidget* EventView::List(Kind kind) const {
    switch (kind) {
    case Kind::Controls:
        return ui_->controls;
    case Kind::Courses:
        return ui_->courses;
    case Kind::Classes:
        break;
    }
    return ui_->classes;
}

std::vector<COrvaneObject*> EventView::RecordsOf(Kind kind) const {
    switch (kind) {
    case Kind::Controls:
        return Records(doc_.Controls());
    case Kind::Courses:
        return Records(doc_.Courses());
    case Kind::Classes:
        break;
    }
    return Records(doc_.Classes());
}

EventView::Kind EventView::KindOf(const QListWidget* list) const {
    if (list == ui_->controls) return Kind::Controls;
    if (list == ui_->courses) return Kind::Courses;
    return Kind::Classes;
}

QListWidget* EventView::FocusedList() const {
    // The window's focus child: it stays on the list while a menu or another window is used.
    QWidget* focus = focusWidget();
    for (auto* list : {ui_->controls, ui_->courses, ui_->classes})
        if (focus == list) return list;
    return nullptr;
}

void EventView::UpdateCaption() {
    const QLocale locale; // the person's number format
    ui_->mapScale->setText(QString::fromStdString(Strings::text(Text::MapScaleLabel)) +
                           QStringLiteral(" 1:") +
                           locale.toString(static_cast<qlonglong>(doc_.GetMapScale())));
    setWindowTitle(PlainTitle(doc_.GetName()));
}

void EventView::UpdateColumnWidth() {
    auto* list = ui_->controls;
    const int width = std::max(1, list->viewport()->width() / 3);
    list->setGridSize(QSize(width, list->fontMetrics().height() + 2));
}

void EventView::FillList(Kind kind) {
    QListWidget* list = List(kind);
    const auto records = RecordsOf(kind);
    list->setUpdatesEnabled(false);
    list->clear();
    for (auto* r : records) {
        const QString text = QString::fromStdString(r->GetName(false));
        if (!text.isEmpty() && !HasLineWithText(list, text)) list->addItem(MakeLine(*r, text));
    }
    list->clearSelection();
    if (list->count() > 0) list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    list->setUpdatesEnabled(true);
}

void EventView::Refresh() {
    UpdateCaption();
    doc_.SortLists();
    for (Kind kind : {Kind::Controls, Kind::Courses, Kind::Classes})
        FillList(kind);
}

void EventView::AddMissingLines(Kind kind) {
    QListWidget* list = List(kind);
    const auto records = RecordsOf(kind);
    for (auto* r : records) {
        if (RowOf(list, r) >= 0) continue;
        const int row = InsertLine(list, *r);
        if (row >= 0) list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
}

void EventView::RemoveGoneLines(Kind kind) {
    QListWidget* list = List(kind);
    const auto records = RecordsOf(kind);
    const std::unordered_set<COrvaneObject*> alive(records.begin(), records.end());
    for (int row = list->count(); row-- > 0;)
        if (!alive.contains(RecordOf(list->item(row)))) delete list->takeItem(row);
}

void EventView::RecordChanged(COrvaneObject& record) {
    Kind kind;
    if (dynamic_cast<CControl*>(&record))
        kind = Kind::Controls;
    else if (dynamic_cast<CCourse*>(&record))
        kind = Kind::Courses;
    else if (dynamic_cast<CClass*>(&record))
        kind = Kind::Classes;
    else
        return;
    QListWidget* list = List(kind);
    const int old = RowOf(list, &record);
    if (old >= 0) {
        if (list->item(old)->text() == QString::fromStdString(record.GetName(false))) return;
        delete list->takeItem(old);
        // The renamed line moves to its new place and stays selected.
        const int row = InsertLine(list, record);
        if (row >= 0) list->setCurrentRow(row, QItemSelectionModel::Select);
        return;
    }
    const int row = InsertLine(list, record);
    if (row >= 0) list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void EventView::OnUpdate(Change hint, COrvaneObject* record) {
    switch (hint) {
    case Change::RecordChanged:
        if (record) RecordChanged(*record);
        break;
    case Change::ControlAdded:
        AddMissingLines(Kind::Controls);
        break;
    case Change::CourseAdded:
        AddMissingLines(Kind::Courses);
        break;
    case Change::ClassAdded:
        AddMissingLines(Kind::Classes);
        break;
    case Change::ControlDeleted:
        RemoveGoneLines(Kind::Controls);
        break;
    case Change::CourseDeleted:
        RemoveGoneLines(Kind::Courses);
        break;
    case Change::ClassDeleted:
        RemoveGoneLines(Kind::Classes);
        break;
    default:
        Refresh();
        break;
    }
}

void EventView::Select(COrvaneObject& record) {
    for (auto* list : {ui_->controls, ui_->courses, ui_->classes}) {
        const int row = RowOf(list, &record);
        if (row < 0) continue;
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(row));
        list->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void EventView::EditCurrent(QListWidget* list) {
    QListWidgetItem* item = list->currentItem();
    if (item) RecordOf(item)->Edit();
}

bool EventView::CanCopy() const {
    const QListWidget* list = FocusedList();
    return list && list->currentRow() >= 0;
}

bool EventView::CanDelete() const {
    return CanCopy();
}

bool EventView::CanPaste() const {
    return RecordClipboardQt::HasRecords();
}

namespace {
// The records of the selected lines in line order.
std::vector<COrvaneObject*> SelectedRecords(const QListWidget* list) {
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<COrvaneObject*> records;
    for (int row : rows)
        records.push_back(RecordOf(list->item(row)));
    return records;
}
} // namespace

void EventView::Copy() {
    QListWidget* list = FocusedList();
    if (!list) return;
    auto records = SelectedRecords(list);
    std::reverse(records.begin(), records.end()); // the last selected line goes first
    switch (KindOf(list)) {
    case Kind::Controls:
        RecordClipboardQt::CopyControls(Typed<CControl>(records));
        break;
    case Kind::Courses:
        RecordClipboardQt::CopyCourses(Typed<CCourse>(records));
        break;
    case Kind::Classes:
        RecordClipboardQt::CopyClasses(Typed<CClass>(records));
        break;
    }
}

void EventView::Paste() {
    RecordClipboardQt::PasteRecords(doc_);
}

void EventView::Delete() {
    QListWidget* list = FocusedList();
    if (!list) return;
    const Kind kind = KindOf(list);
    const auto selected = SelectedRecords(list);
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        // Each deletion is a change the lines follow; ask only records that are still there.
        const auto records = RecordsOf(kind);
        if (std::find(records.begin(), records.end(), *it) == records.end()) continue;
        (*it)->Delete(true);
    }
    RemoveGoneLines(kind);
}

void EventView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (ui_->shown) return;
    ui_->shown = true;
    UpdateColumnWidth();
    Refresh();
    ui_->controls->setFocus(Qt::OtherFocusReason);
}

void EventView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (ui_->shown) UpdateColumnWidth();
}

bool EventView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    // Keys the main frame's shortcuts did not take: the list's own copy would put plain text
    // on the clipboard, so the record commands answer them here.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        EditCurrent(static_cast<QListWidget*>(watched));
        return true;
    }
    if (key->matches(QKeySequence::Delete)) {
        Delete();
        return true;
    }
    if (key->matches(QKeySequence::Copy)) {
        Copy();
        return true;
    }
    if (key->matches(QKeySequence::Paste)) {
        Paste();
        return true;
    }
    if (key->matches(QKeySequence::Refresh)) {
        Refresh();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
