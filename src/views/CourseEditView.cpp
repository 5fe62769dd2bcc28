#include "views/CourseEditView.h"

#include "listings/Listings.h"
#include "model/Change.h"
#include "model/Control.h"
#include "model/EventDocument.h"
#include "platform/Strings.h"
#include "views/CourseEntryDrawing.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kMaxCode = 3;
constexpr int kMaxLength = 10;

// Draws each line of the entry list from the working copy: number, circles and joins.
class EntryDelegate : public QStyledItemDelegate {
public:
    EntryDelegate(const CCourse& course, QObject* parent) : QStyledItemDelegate(parent), course_(course) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(2 * std::max(size.height(), option.fontMetrics.height()));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->save();
        painter->setClipRect(r);
        painter->fillRect(r, selected ? palette.highlight() : palette.base());
        const QColor ink = (selected ? palette.highlightedText() : palette.text()).color();

        const EntryLineBox box{double(r.left()), double(r.top()), double(r.width()), double(r.height())};
        const EntryLineShapes shapes =
            EntryLineDrawing(course_.entries, static_cast<std::size_t>(index.row()), box);
        painter->setRenderHint(QPainter::Antialiasing);
        QFont font = option.font;
        painter->setFont(font);
        painter->setPen(ink);
        if (!shapes.number.empty()) {
            const QRectF numberBox(r.left() + 0.25 * r.height(), r.top(), 1.5 * r.height(), r.height());
            painter->drawText(numberBox, Qt::AlignLeft | Qt::AlignVCenter,
                              QString::fromStdString(shapes.number));
        }
        painter->setPen(QPen(ink, std::max(1.0, r.height() / 24.0)));
        for (const auto& s : shapes.segments)
            painter->drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
        font.setPixelSize(std::max(6, static_cast<int>(std::lround(0.32 * r.height()))));
        painter->setFont(font);
        for (const auto& c : shapes.circles) {
            const QRectF circle(c.cx - c.diameter / 2, c.cy - c.diameter / 2, c.diameter, c.diameter);
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(circle);
            painter->drawText(circle, Qt::AlignCenter, QString::fromStdString(c.code));
        }
        if (option.state & QStyle::State_HasFocus) {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(QPen(ink, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(r.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    const CCourse& course_;
};

// What a line says in words, for tests and screen readers: "3  31" or "4  40 / 41 / 42".
QString EntryText(const CourseEntry& e, int line) {
    QString codes = QString::fromStdString(e.codes[0]);
    if (e.IsBranched())
        for (int k = 1; k < e.BranchCount(); ++k)
            codes += QStringLiteral(" / ") + QString::fromStdString(e.codes[k]);
    return QStringLiteral("%1  %2").arg(line + 1).arg(codes);
}

} // namespace

CourseEditView::CourseEditView(EventDocument& doc, CCourse& record, QWidget* parent)
    : RecordEditView(doc, record, parent) {
    auto makeCombo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        // Inline completion would turn a typed "3" into the first code starting with it.
        c->setCompleter(nullptr);
        c->setMinimumContentsLength(4);
        return c;
    };
    length_ = new QLineEdit(this);
    length_->setObjectName(QStringLiteral("length"));
    calculated_ = new QCheckBox(tr("Use calculated length"), this);
    calculated_->setObjectName(QStringLiteral("calculated"));
    climb_ = new QLineEdit(this);
    climb_->setObjectName(QStringLiteral("climb"));
    start_ = makeCombo("start");
    finish_ = makeCombo("finish");
    asText_ = new QCheckBox(tr("Print as text"), this);
    asText_->setObjectName(QStringLiteral("asText"));
    // The A field lists the controls under it, always open, so that a double-click inserts one.
    branchA_ = new QLineEdit(this);
    branchA_->setObjectName(QStringLiteral("branchA"));
    branchAList_ = new QListWidget(this);
    branchAList_->setObjectName(QStringLiteral("branchAList"));
    branchAList_->setMinimumHeight(120);
    const char* branchNames[] = {"branchB", "branchC", "branchD"};
    for (int i = 0; i < 3; ++i) {
        branchBCD_[i] = new QLineEdit(this);
        branchBCD_[i]->setObjectName(QLatin1String(branchNames[i]));
    }
    insert_ = new QPushButton(tr("&Insert ->"), this);
    insert_->setObjectName(QStringLiteral("insert"));
    delete_ = new QPushButton(tr("<- De&lete"), this);
    delete_->setObjectName(QStringLiteral("delete"));
    entries_ = new QListWidget(this);
    entries_->setObjectName(QStringLiteral("entries"));
    entries_->setItemDelegate(new EntryDelegate(copy_, entries_));
    entries_->setUniformItemSizes(true);
    entries_->setMinimumSize(240, 340);
    competitors_ = new QLineEdit(this);
    competitors_->setObjectName(QStringLiteral("competitors"));
    competitors_->setReadOnly(true);
    competitors_->setFocusPolicy(Qt::NoFocus);
    competitors_->setMaximumWidth(90);
    rename_ = new QPushButton(tr("Rename"), this);
    rename_->setObjectName(QStringLiteral("rename"));
    close_ = new QPushButton(tr("&Close"), this);
    close_->setObjectName(QStringLiteral("close"));

    auto* header = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    header->addWidget(label(tr("Length"), length_), 0, 0);
    header->addWidget(length_, 0, 1);
    header->addWidget(calculated_, 1, 1);
    header->addWidget(label(tr("Climb"), climb_), 2, 0);
    header->addWidget(climb_, 2, 1);
    header->addWidget(label(tr("Start"), start_), 3, 0);
    header->addWidget(start_, 3, 1);
    header->addWidget(label(tr("Finish"), finish_), 4, 0);
    header->addWidget(finish_, 4, 1);
    header->addWidget(asText_, 5, 1);
    header->setRowStretch(6, 1);

    auto* relay = new QGroupBox(tr("Relay branch controls"), this);
    auto* relayLayout = new QGridLayout(relay);
    const QString branchLabels[] = {tr("B"), tr("C"), tr("D")};
    for (int i = 0; i < 3; ++i) {
        relayLayout->addWidget(label(branchLabels[i], branchBCD_[i]), i, 0);
        relayLayout->addWidget(branchBCD_[i], i, 1);
    }
    // The codes column is narrow: codes have at most three characters.
    auto* codesColumn = new QWidget(this);
    codesColumn->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 24);
    auto* middle = new QVBoxLayout(codesColumn);
    middle->setContentsMargins(0, 0, 0, 0);
    auto* aRow = new QHBoxLayout;
    aRow->addWidget(label(tr("A"), branchA_));
    aRow->addWidget(branchA_, 1);
    middle->addLayout(aRow);
    middle->addWidget(branchAList_, 1);
    middle->addWidget(relay);
    middle->addSpacing(8);
    middle->addWidget(insert_);
    middle->addWidget(delete_);
    middle->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(header);
    top->addSpacing(12);
    top->addWidget(codesColumn);
    top->addSpacing(12);
    top->addWidget(entries_, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(label(tr("Competitors:"), competitors_));
    bottom->addWidget(competitors_);
    bottom->addStretch();
    bottom->addWidget(rename_);
    bottom->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    connect(insert_, &QPushButton::clicked, this, &CourseEditView::Insert);
    connect(delete_, &QPushButton::clicked, this, &CourseEditView::Delete);
    connect(rename_, &QPushButton::clicked, this, &CourseEditView::Rename);
    connect(close_, &QPushButton::clicked, this, &ObjectEditView::CloseWindow);
    connect(calculated_, &QCheckBox::toggled, this, &CourseEditView::UseCalculatedChanged);
    connect(start_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        copy_.start = text.toStdString();
        ShowLength();
    });
    connect(finish_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        copy_.finish = text.toStdString();
        ShowLength();
    });
    connect(branchA_, &QLineEdit::textChanged, this, [this] {
        UpdateButtons();
        // Return then inserts, as the default button of the form.
        insert_->setDefault(!BranchText(0).isEmpty());
    });
    connect(branchA_, &QLineEdit::returnPressed, this, [this] {
        if (insert_->isEnabled()) Insert();
    });
    connect(branchAList_, &QListWidget::currentTextChanged, this, [this](const QString& code) {
        if (!code.isEmpty()) branchA_->setText(code);
    });
    connect(branchAList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { branchA_->setText(item->text()); });
    connect(branchAList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        branchA_->setText(item->text());
        Insert();
    });
    for (QLineEdit* e : branchBCD_) {
        connect(e, &QLineEdit::textChanged, this, &CourseEditView::UpdateButtons);
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (insert_->isEnabled()) Insert();
        });
    }
    connect(entries_, &QListWidget::currentRowChanged, this, &CourseEditView::UpdateButtons);

    // Keyboard: the form starts in the A field, and Insert inserts from anywhere in it.
    setFocusProxy(branchA_);
    auto* insertKey = new QAction(this);
    insertKey->setShortcut(QKeySequence(Qt::Key_Insert));
    insertKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(insertKey, &QAction::triggered, this, [this] {
        if (insert_->isEnabled()) Insert();
    });
    addAction(insertKey);

    FillControls();
    Load(record);
}

QWidget* CourseEditView::Make(EventDocument& doc, COrvaneObject* record) {
    auto* c = dynamic_cast<CCourse*>(record);
    return c ? new CourseEditView(doc, *c) : nullptr;
}

CourseEditView::~CourseEditView() {
    RemoveIfBlank();
}

void CourseEditView::Load(COrvaneObject& record) {
    const bool same = Record() == &record;
    const int row = entries_->currentRow();
    TakeRecord(record);
    ShowCopy();
    FillEntries(same ? std::max(row, 0) : 0);
}

void CourseEditView::ShowCopy() {
    startText_ = copy_.start;
    finishText_ = copy_.finish;
    lengthText_ = copy_.length;
    climbText_ = copy_.climb;
    useCalculated_ = copy_.useCalculatedLength;
    printAsText_ = copy_.printAsText != 0;
    {
        const QSignalBlocker blockStart(start_), blockFinish(finish_), blockCalculated(calculated_);
        start_->setEditText(QString::fromStdString(startText_));
        finish_->setEditText(QString::fromStdString(finishText_));
        calculated_->setChecked(useCalculated_);
    }
    climb_->setText(QString::fromStdString(climbText_));
    asText_->setChecked(printAsText_);
    if (!useCalculated_) {
        length_->setEnabled(true);
        length_->setText(QString::fromStdString(lengthText_));
    }
    ShowLength();
    ShowCompetitors();
    setWindowTitle(QString::fromStdString(copy_.GetName(true)));
}

void CourseEditView::FillControls() {
    const QString shown[] = {start_->currentText(), finish_->currentText()};
    QComboBox* combos[] = {start_, finish_};
    for (QComboBox* c : combos) {
        const QSignalBlocker block(c);
        c->clear();
    }
    const QSignalBlocker blockList(branchAList_);
    branchAList_->clear();
    for (const auto& control : Document().Controls()) {
        const QString code = QString::fromStdString(control->Code());
        if (control->IsStart())
            start_->addItem(code);
        else if (control->IsFinish())
            finish_->addItem(code);
        else
            branchAList_->addItem(code);
    }
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker block(combos[i]);
        combos[i]->setEditText(shown[i]);
    }
}

void CourseEditView::FillEntries(int select) {
    const int count = static_cast<int>(copy_.entries.size());
    entries_->clear();
    for (int i = 0; i < count; ++i)
        entries_->addItem(EntryText(copy_.entries[static_cast<std::size_t>(i)], i));
    entries_->addItem(QString()); // the end of the course: inserting here appends
    entries_->setCurrentRow(std::clamp(select, 0, count));
    UpdateButtons();
}

void CourseEditView::ShowLength() {
    if (!calculated_->isChecked()) return;
    length_->setEnabled(false);
    // An unsigned 32-bit figure, as the length has always been shown.
    length_->setText(QString::number(static_cast<std::uint32_t>(copy_.GetCalculatedLength(0))));
}

void CourseEditView::UseCalculatedChanged() {
    if (calculated_->isChecked()) {
        // The typed length is kept while the calculated one is shown.
        lengthText_ = length_->text().toStdString();
        ShowLength();
        return;
    }
    length_->setEnabled(true);
    length_->setText(QString::fromStdString(lengthText_));
    length_->setFocus();
    length_->selectAll();
}

void CourseEditView::ShowCompetitors() {
    const CCourse* course = Edited();
    competitors_->setText(QString::number(course ? listings::CourseCompetitors(Document(), *course) : 0));
}

QString CourseEditView::BranchText(int branch) const {
    const QString text = branch == 0 ? branchA_->text() : branchBCD_[branch - 1]->text();
    return text.trimmed();
}

void CourseEditView::UpdateButtons() {
    bool any = false;
    for (int b = 0; b < 4; ++b)
        any = any || !BranchText(b).isEmpty();
    insert_->setEnabled(any);
    delete_->setEnabled(CanDelete());
}

bool CourseEditView::CanDelete() const {
    const int row = entries_->currentRow();
    return row >= 0 && row < static_cast<int>(copy_.entries.size());
}

void CourseEditView::Insert() {
    std::array<std::string, 4> codes;
    for (int b = 0; b < 4; ++b) {
        const QString text = BranchText(b);
        if (text.size() > kMaxCode) {
            QWidget* field = b == 0 ? branchA_ : branchBCD_[b - 1];
            Refuse(field, QString::fromStdString(Strings::text(Text::CodeTooLong)));
            return;
        }
        codes[b] = text.toStdString();
    }
    CourseEntry entry;
    if (!codes[1].empty() || !codes[2].empty() || !codes[3].empty()) {
        entry.branched = 1;
        entry.codes = codes;
    } else {
        entry.codes[0] = codes[0];
    }
    const int count = static_cast<int>(copy_.entries.size());
    int row = entries_->currentRow();
    if (row < 0 || row > count) row = count;
    copy_.entries.insert(copy_.entries.begin() + row, entry);
    copy_.UpdateVariations();
    FillEntries(row + 1);
    branchA_->clear();
    for (QLineEdit* e : branchBCD_)
        e->clear();
    ShowLength();
    branchA_->setFocus();
}

void CourseEditView::Delete() {
    if (!CanDelete()) return;
    const int row = entries_->currentRow();
    const CourseEntry removed = copy_.entries[static_cast<std::size_t>(row)];
    copy_.entries.erase(copy_.entries.begin() + row);
    copy_.UpdateVariations();
    FillEntries(row);
    branchA_->setText(QString::fromStdString(removed.codes[0]));
    for (int b = 1; b < 4; ++b)
        branchBCD_[b - 1]->setText(QString::fromStdString(removed.codes[b]));
    ShowLength();
    branchA_->setFocus();
    branchA_->selectAll();
}

bool CourseEditView::ExchangeFromForm() {
    const QString tooLong = tr("Please enter no more than %1 characters.");
    if (!calculated_->isChecked()) {
        if (length_->text().size() > kMaxLength) {
            Refuse(length_, tooLong.arg(kMaxLength));
            return false;
        }
        lengthText_ = length_->text().toStdString();
    }
    for (QComboBox* combo : {start_, finish_}) {
        if (combo->currentText().size() > kMaxCode) {
            Refuse(combo->lineEdit(), tooLong.arg(kMaxCode));
            return false;
        }
    }
    startText_ = start_->currentText().toStdString();
    finishText_ = finish_->currentText().toStdString();
    climbText_ = climb_->text().toStdString();
    useCalculated_ = calculated_->isChecked();
    printAsText_ = asText_->isChecked();
    return true;
}

void CourseEditView::CollectFields() {
    copy_.length = lengthText_;
    copy_.climb = climbText_;
    copy_.start = startText_;
    copy_.finish = finishText_;
    copy_.useCalculatedLength = useCalculated_;
    copy_.printAsText = printAsText_ ? 1 : 0;
}

void CourseEditView::Updated(Change hint, COrvaneObject* record) {
    if (hint == Change::RecordChanged || hint == Change::ControlAdded || hint == Change::ControlDeleted)
        FillControls();
    if (hint == Change::RecordChanged && record && record == Record()) {
        Load(*record); // shows its length and competitors afresh
        return;
    }
    if (hint == Change::RecordChanged || hint == Change::ClassAdded || hint == Change::ClassDeleted ||
        hint == Change::Refresh)
        ShowCompetitors();
    // Moved or renamed controls change the calculated length.
    if (hint == Change::RecordChanged || hint == Change::ControlDeleted) ShowLength();
}

void CourseEditView::Rename() {
    RenameRecord(NameRequest::RenameCourse, Text::CourseExists);
}
