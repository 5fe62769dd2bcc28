// The New control/course/class dialogs, "Enter Event Description" and the "Event specific
// settings" sheet with its "Control descriptions" page. Refusals go to the event's person.
#include "views/RecordDialogs.h"

#include "model/EventDocument.h"
#include "platform/CodePage.h"
#include "platform/Strings.h"
#include "platform/Utf8.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <optional>

namespace {

constexpr Text kCannotStoreText = Text::CannotStoreText;
constexpr double kMaxMillimetres = 100000.0;

QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Tells the person why a field was refused and puts the caret back into it.
void Refuse(EventDocument& doc, QLineEdit* field, const std::string& message) {
    doc.Person().ShowStop(message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

// Text the event file cannot hold would be lost on the next save.
bool Storable(EventDocument& doc, QLineEdit* field, const std::string& text) {
    if (CanEncode(text, CodePage::Windows1252)) return true;
    Refuse(doc, field, Strings::Format(kCannotStoreText, {text}));
    return false;
}

std::optional<std::int64_t> ParseWhole(const QString& text) {
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// Millimetres as typed (the person's decimal sign or a point) to tenths, rounded half away
// from zero.
std::optional<std::int32_t> ParseMillimetres(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok) {
        // "12,5" is a decimal comma where the person writes one, never a thousands separator.
        QLocale person;
        person.setNumberOptions(QLocale::RejectGroupSeparator);
        v = person.toDouble(t, &ok);
    }
    if (!ok || !std::isfinite(v) || std::fabs(v) > kMaxMillimetres) return std::nullopt;
    // A typed decimal is not exact in binary: 12.35 must still give 124.
    return static_cast<std::int32_t>(std::lround(v * 10.0 + (v < 0 ? -1e-7 : 1e-7)));
}

QString Millimetres(std::int32_t tenths) {
    return QString::number(tenths / 10.0, 'f', 1);
}

// What distinguishes the three New dialogs.
struct NewKind {
    QString title;
    QString label;
    int maxLength; // 0: no limit
    // The name the record would carry, and whether a record of the kind has it already.
    std::function<std::string(const std::string&)> stored;
    std::function<bool(const std::string&)> exists;
    Text existsMessage;
};

class NewRecordDialog : public QDialog {
    Q_OBJECT
public:
    NewRecordDialog(EventDocument& doc, NewKind kind, QWidget* parent)
        : QDialog(parent), doc_(doc), kind_(std::move(kind)) {
        setWindowTitle(kind_.title);
        name_ = new QLineEdit(this);
        name_->setObjectName(QStringLiteral("name"));
        if (kind_.maxLength > 0) name_->setMaxLength(kind_.maxLength);
        auto* form = new QFormLayout;
        form->addRow(kind_.label, name_);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(OkCancel(this));
    }

    // The trimmed name; empty when nothing is to be created.
    std::string Name() const { return utf8::Trim(name_->text().toStdString()); }

    void accept() override {
        const std::string name = Name();
        if (!name.empty()) {
            if (!Storable(doc_, name_, name)) return;
            if (kind_.exists(kind_.stored(name))) {
                Refuse(doc_, name_, Strings::text(kind_.existsMessage));
                return;
            }
        }
        QDialog::accept();
    }

private:
    EventDocument& doc_;
    NewKind kind_;
    QLineEdit* name_;
};

template <class Create> void RunNew(EventDocument& doc, QWidget* parent, NewKind kind, Create create) {
    NewRecordDialog dialog(doc, std::move(kind), parent);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string name = dialog.Name();
    if (name.empty()) return;
    int refusal = 0;
    // The document puts the record at the head of its list, tells the views and opens its editor.
    if (!create(name, &refusal) && refusal != 0) doc.Person().ShowStop(Strings::text(refusal));
}

class EventDescriptionDialog : public QDialog {
    Q_OBJECT
public:
    EventDescriptionDialog(EventDocument& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
        setWindowTitle(tr("Enter Event Description"));
        name_ = new QLineEdit(QString::fromStdString(doc.GetName()), this);
        name_->setObjectName(QStringLiteral("eventName"));
        scale_ = new QLineEdit(QString::number(doc.GetMapScale()), this);
        scale_->setObjectName(QStringLiteral("mapScale"));
        auto* scaleRow = new QHBoxLayout;
        scaleRow->addWidget(new QLabel(QStringLiteral("1:"), this));
        scaleRow->addWidget(scale_, 1);
        auto* form = new QFormLayout;
        form->addRow(tr("Event name :"), name_);
        form->addRow(tr("Map Scale :"), scaleRow);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(OkCancel(this));
        name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 40);
    }

    void accept() override {
        const std::string name = name_->text().toStdString();
        if (!Storable(doc_, name_, name)) return;
        const auto scale = ParseWhole(scale_->text());
        if (!scale || !EventDocument::IsValidMapScale(*scale)) {
            Refuse(doc_, scale_,
                   Strings::Format(Text::IntegerRange, {"1", std::to_string(EventDocument::kMaxMapScale)}));
            return;
        }
        // Marks the event modified even when nothing changed, and refreshes every view.
        doc_.SetEventDescription(name, static_cast<std::int32_t>(*scale));
        QDialog::accept();
    }

private:
    EventDocument& doc_;
    QLineEdit* name_;
    QLineEdit* scale_;
};

// Where control descriptions and the course name go on course layouts and plots.
class ControlDescriptionsPage : public EventSettingsTab {
    Q_OBJECT
public:
    static constexpr int kMinBoxWidth = 5;
    static constexpr int kMaxBoxWidth = 20;

    ControlDescriptionsPage(EventDocument& doc, QWidget* parent) : EventSettingsTab(parent), doc_(doc) {
        whenPrinting_ = new QCheckBox(tr("Enable control descriptions when printing"), this);
        whenPrinting_->setObjectName(QStringLiteral("whenPrinting"));
        whenPrinting_->setChecked(doc.GetDescriptionsWhenPrinting() != 0);
        whenPlotting_ = new QCheckBox(tr("Enable control descriptions when plotting"), this);
        whenPlotting_->setObjectName(QStringLiteral("whenPlotting"));
        whenPlotting_->setChecked(doc.GetDescriptionsWhenPlotting() != 0);

        const Point origin = doc.GetDescriptionsOrigin();
        east_ = new QLineEdit(Millimetres(origin.x), this);
        east_->setObjectName(QStringLiteral("originEast"));
        north_ = new QLineEdit(Millimetres(origin.y), this);
        north_->setObjectName(QStringLiteral("originNorth"));
        auto* group = new QGroupBox(tr("Origin of control descriptions and course name (mm)"), this);
        auto* originForm = new QFormLayout(group);
        originForm->addRow(tr("East:"), east_);
        originForm->addRow(tr("North:"), north_);

        boxWidth_ = new QLineEdit(QString::number(doc.GetDescriptionsBoxWidth()), this);
        boxWidth_->setObjectName(QStringLiteral("boxWidth"));
        auto* widthForm = new QFormLayout;
        widthForm->addRow(tr("Box width (mm):"), boxWidth_);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(whenPrinting_);
        layout->addWidget(whenPlotting_);
        layout->addWidget(group);
        layout->addLayout(widthForm);
        layout->addStretch(1);
    }

    bool Validate() override { return Origin(east_) && Origin(north_) && BoxWidth(); }

    void Apply() override {
        // Validate has accepted every field.
        doc_.SetDescriptionSettings(
            whenPrinting_->isChecked(), whenPlotting_->isChecked(),
            Point{*ParseMillimetres(east_->text()), *ParseMillimetres(north_->text())},
            static_cast<std::int32_t>(*ParseWhole(boxWidth_->text())));
    }

private:
    bool Origin(QLineEdit* field) {
        if (ParseMillimetres(field->text())) return true;
        Refuse(doc_, field,
               tr("Please enter a number between %1 and %2.")
                   .arg(Millimetres(static_cast<std::int32_t>(-kMaxMillimetres * 10)),
                        Millimetres(static_cast<std::int32_t>(kMaxMillimetres * 10)))
                   .toStdString());
        return false;
    }

    bool BoxWidth() {
        const auto width = ParseWhole(boxWidth_->text());
        if (width && *width >= kMinBoxWidth && *width <= kMaxBoxWidth) return true;
        Refuse(doc_, boxWidth_,
               Strings::Format(Text::IntegerRange,
                               {std::to_string(kMinBoxWidth), std::to_string(kMaxBoxWidth)}));
        return false;
    }

    EventDocument& doc_;
    QCheckBox* whenPrinting_;
    QCheckBox* whenPlotting_;
    QLineEdit* east_;
    QLineEdit* north_;
    QLineEdit* boxWidth_;
};

} // namespace

void NewControl(EventDocument& doc, QWidget* parent) {
    NewKind kind{QCoreApplication::translate("NewRecordDialog", "New control"),
                 QCoreApplication::translate("NewRecordDialog", "Code:"),
                 static_cast<int>(CControl::kMaxCode),
                 [](const std::string& name) { return utf8::Prefix(name, CControl::kMaxCode); },
                 [&doc](const std::string& name) { return doc.FindControl(name) != nullptr; },
                 Text::ControlExists};
    RunNew(doc, parent, std::move(kind), [&doc](const std::string& name, int* refusal) {
        return doc.CreateControl(name, refusal) != nullptr;
    });
}

void NewCourse(EventDocument& doc, QWidget* parent) {
    NewKind kind{QCoreApplication::translate("NewRecordDialog", "New course"),
                 QCoreApplication::translate("NewRecordDialog", "Name:"),
                 0,
                 [](const std::string& name) { return name; },
                 [&doc](const std::string& name) { return doc.FindCourse(name) != nullptr; },
                 Text::CourseExists};
    RunNew(doc, parent, std::move(kind), [&doc](const std::string& name, int* refusal) {
        return doc.CreateCourse(name, refusal) != nullptr;
    });
}

void NewClass(EventDocument& doc, QWidget* parent) {
    NewKind kind{QCoreApplication::translate("NewRecordDialog", "New class"),
                 QCoreApplication::translate("NewRecordDialog", "Name:"),
                 0,
                 [](const std::string& name) { return name; },
                 [&doc](const std::string& name) { return doc.FindClass(name) != nullptr; },
                 Text::ClassExists};
    RunNew(doc, parent, std::move(kind), [&doc](const std::string& name, int* refusal) {
        return doc.CreateClass(name, refusal) != nullptr;
    });
}

void EditEventDescription(EventDocument& doc, QWidget* parent) {
    EventDescriptionDialog dialog(doc, parent);
    dialog.exec();
}

EventSettingsSheet::EventSettingsSheet(EventDocument& doc, QWidget* parent)
    : QDialog(parent), doc_(doc), tabs_(new QTabWidget(this)) {
    setWindowTitle(QString::fromStdString(Strings::text(Text::EventSpecificSettings)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(OkCancel(this));
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0) shown_.insert(index);
    });
}

void EventSettingsSheet::AddPage(EventSettingsTab* page, const QString& title) {
    tabs_->addTab(page, title);
    if (tabs_->count() == 1) shown_.insert(0);
}

void EventSettingsSheet::ShowPage(int index) {
    if (index >= 0 && index < tabs_->count()) tabs_->setCurrentIndex(index);
}

void EventSettingsSheet::accept() {
    for (int index : shown_) {
        auto* page = static_cast<EventSettingsTab*>(tabs_->widget(index));
        if (!page->Validate()) {
            tabs_->setCurrentIndex(index);
            return;
        }
    }
    // The pages' changes are one step for Undo, named after the sheet.
    doc_.BeginStep(Strings::text(Text::EventSpecificSettings));
    for (int index : shown_)
        static_cast<EventSettingsTab*>(tabs_->widget(index))->Apply();
    doc_.EndStep();
    QDialog::accept();
}

void ShowEventSettings(EventDocument& doc, QWidget* parent, EventSettingsPage page) {
    EventSettingsSheet sheet(doc, parent);
    // Pages in the sheet's order; the card layout, page origin and map file pages join here.
    auto* descriptions = new ControlDescriptionsPage(doc, &sheet);
    sheet.AddPage(descriptions, ControlDescriptionsPage::tr("Control descriptions"));
    switch (page) {
    case EventSettingsPage::ControlDescriptions:
        sheet.ShowPage(sheet.Tabs().indexOf(descriptions));
        break;
    }
    sheet.exec();
}

#include "RecordDialogs.moc"
