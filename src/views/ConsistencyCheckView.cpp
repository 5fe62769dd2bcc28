// The consistency check window: the check's lines, Recheck, Cancel and editing a faulty record.
#include "views/ConsistencyCheckView.h"

#include "model/Change.h"
#include "model/EventDocument.h"
#include "platform/Strings.h"
#include "ui/AppContext.h"
#include "ui/WindowKinds.h"
#include "views/WindowTitle.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr Text kWindowTitle = Text::ConsistencyCheckTitle;

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

template <class T> bool Holds(const RecordList<T>& list, const COrvaneObject* record) {
    return std::any_of(list.begin(), list.end(), [record](const auto& r) { return r.get() == record; });
}

// Whether the record still belongs to the event: a line may outlive its record.
bool Owns(const EventDocument& doc, const COrvaneObject* record) {
    return Holds(doc.Controls(), record) || Holds(doc.Courses(), record) || Holds(doc.Classes(), record);
}

} // namespace

QWidget* MakeConsistencyCheckView(EventDocument& doc, AppContext& /*app*/) {
    return new ConsistencyCheckView(doc);
}

ConsistencyCheckView::ConsistencyCheckView(EventDocument& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), list_(new QListWidget) {
    UpdateTitle();

    list_->setObjectName("checkLines");
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setMinimumSize(420, 240);
    // Double-click and Enter both arrive as activation.
    connect(list_, &QListWidget::activated, this,
            [this](const QModelIndex& index) { EditLine(index.row()); });

    auto* group = new QGroupBox(tr("Consistency checking"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(list_);

    // The check has run by the time the window shows: there is nothing left to cancel.
    auto* close = new QPushButton(tr("&Close"));
    close->setObjectName("close");
    auto* recheck = new QPushButton(tr("&Recheck"));
    recheck->setObjectName("recheck");
    connect(close, &QPushButton::clicked, this, &ConsistencyCheckView::CloseWindow);
    connect(recheck, &QPushButton::clicked, this, [this] { RunCheck(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &ConsistencyCheckView::CloseWindow);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(close);
    buttons->addWidget(recheck);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);

    doc_.AddObserver(this);
    RunCheck();
}

ConsistencyCheckView::~ConsistencyCheckView() {
    doc_.RemoveObserver(this);
}

bool ConsistencyCheckView::RunCheck() {
    WaitCursor wait;
    const CheckResult result = ::RunCheck(doc_, checkClasses_);
    list_->clear();
    records_.clear();
    for (const CheckLine& line : result.lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(line.text), list_);
        if (!line.record) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        records_.push_back(line.record);
    }
    allWell_ = result.allWell;
    if (allWell_) {
        // Headings alone look like a check that never got going.
        new QListWidgetItem(tr("No errors found."), list_);
        records_.push_back(nullptr);
    }
    // The first error, where working through the list starts; else the verdict.
    const auto first = std::find_if(records_.begin(), records_.end(), [](auto* r) { return r != nullptr; });
    list_->setCurrentRow(first != records_.end() ? static_cast<int>(first - records_.begin())
                                                 : list_->count() - 1);
    return allWell_;
}

void ConsistencyCheckView::UpdateTitle() {
    setWindowTitle(EventWindowTitle(QString::fromStdString(Strings::text(kWindowTitle)), doc_.GetName()));
}

void ConsistencyCheckView::OnUpdate(Change hint, COrvaneObject* record) {
    if (hint == Change::Refresh) UpdateTitle(); // the event may have a new name
    if (!IsRemoval(hint)) return;
    // The line stays as the check left it, but no longer leads to its record.
    std::replace(records_.begin(), records_.end(), record, static_cast<COrvaneObject*>(nullptr));
}

void ConsistencyCheckView::EditLine(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= records_.size()) return;
    COrvaneObject* record = records_[static_cast<std::size_t>(row)];
    if (record && Owns(doc_, record)) record->Edit();
}

void ConsistencyCheckView::CloseWindow() {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->close();
            return;
        }
    close();
}

bool ConsistencyWindows::OpenAndRun(bool checkClasses) {
    QMdiSubWindow* window = app_.windows.Open(WindowKind::ConsistencyCheck, doc_);
    auto* view = window ? qobject_cast<ConsistencyCheckView*>(window->widget()) : nullptr;
    // Without a window the check cannot be shown; printing is not held up for that.
    if (!view) return true;
    view->SetCheckClasses(checkClasses);
    return view->RunCheck();
}

void ConsistencyWindows::Close() {
    if (QMdiSubWindow* window = app_.windows.Find(WindowKind::ConsistencyCheck, doc_)) window->close();
}
