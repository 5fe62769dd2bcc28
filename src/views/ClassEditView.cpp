#include "views/ClassEditView.h"

#include "model/Change.h"
#include "model/Course.h"
#include "model/EventDocument.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ClassEditView::ClassEditView(EventDocument& doc, CClass& record, QWidget* parent)
    : RecordEditView(doc, record, parent) {
    course_ = new QComboBox(this);
    course_->setObjectName(QStringLiteral("course"));
    course_->setEditable(true);
    course_->setInsertPolicy(QComboBox::NoInsert);
    competitorsEdit_ = new QLineEdit(this);
    competitorsEdit_->setObjectName(QStringLiteral("competitors"));
    textual_ = new QCheckBox(tr("Print &textual control descriptions"), this);
    textual_->setObjectName(QStringLiteral("textual"));
    rename_ = new QPushButton(tr("Rename"), this);
    rename_->setObjectName(QStringLiteral("rename"));
    close_ = new QPushButton(tr("&Close"), this);
    close_->setObjectName(QStringLiteral("close"));

    auto* fields = new QFormLayout;
    fields->addRow(tr("C&ourse name"), course_);
    fields->addRow(tr("No. of co&mpetitors (teams)"), competitorsEdit_);
    fields->addRow(textual_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(rename_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(rename_, &QPushButton::clicked, this, &ClassEditView::Rename);
    connect(close_, &QPushButton::clicked, this, &ObjectEditView::CloseWindow);

    FillCourses();
    Load(record);
}

QWidget* ClassEditView::Make(EventDocument& doc, COrvaneObject* record) {
    auto* c = dynamic_cast<CClass*>(record);
    return c ? new ClassEditView(doc, *c) : nullptr;
}

ClassEditView::~ClassEditView() {
    RemoveIfBlank();
}

void ClassEditView::Load(COrvaneObject& record) {
    TakeRecord(record);
    ShowCopy();
}

void ClassEditView::ShowCopy() {
    courseName_ = copy_.course;
    competitors_ = copy_.competitors;
    printTextual_ = copy_.printTextual != 0;
    course_->setEditText(QString::fromStdString(courseName_));
    competitorsEdit_->setText(QString::number(competitors_));
    textual_->setChecked(printTextual_);
    setWindowTitle(QString::fromStdString(copy_.GetName(true)));
}

void ClassEditView::FillCourses() {
    const QString shown = course_->currentText();
    course_->clear();
    for (const auto& c : Document().Courses())
        course_->addItem(QString::fromStdString(c->GetName(false)));
    course_->setEditText(shown);
}

bool ClassEditView::ExchangeFromForm() {
    const QString text = competitorsEdit_->text().trimmed();
    bool digits = !text.isEmpty();
    for (const QChar ch : text)
        digits = digits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    if (!digits) {
        Refuse(competitorsEdit_, tr("Please enter a positive integer."));
        return false;
    }
    // Long digit strings are out of range without being converted.
    const qulonglong value = text.size() <= 9 ? text.toULongLong() : qulonglong(CClass::kMaxCompetitors) + 1;
    if (value > static_cast<qulonglong>(CClass::kMaxCompetitors)) {
        Refuse(competitorsEdit_,
               tr("Please enter an integer between %1 and %2.").arg(0).arg(CClass::kMaxCompetitors));
        return false;
    }
    courseName_ = course_->currentText().toStdString();
    competitors_ = static_cast<std::int32_t>(value);
    printTextual_ = textual_->isChecked();
    return true;
}

void ClassEditView::CollectFields() {
    copy_.course = courseName_;
    copy_.competitors = competitors_;
    copy_.printTextual = printTextual_ ? 1 : 0;
}

void ClassEditView::Updated(Change hint, COrvaneObject*) {
    if (hint == Change::RecordChanged || hint == Change::CourseAdded || hint == Change::CourseDeleted)
        FillCourses();
}

void ClassEditView::Rename() {
    RenameRecord(NameRequest::RenameClass, Text::ClassExists);
}
