// Message boxes and the name-asking dialog behind the core's questions.
#include "ui/QtPerson.h"

#include "model/Control.h"
#include "platform/CodePage.h"
#include "platform/Strings.h"
#include "platform/Utf8.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The framework's buttons in the person's language even where Qt's own translations are missing.
void NameButtons(QMessageBox& box) {
    if (QAbstractButton* b = box.button(QMessageBox::Yes)) b->setText(QtPerson::tr("&Yes"));
    if (QAbstractButton* b = box.button(QMessageBox::No)) b->setText(QtPerson::tr("&No"));
    if (QAbstractButton* b = box.button(QMessageBox::Cancel)) b->setText(QtPerson::tr("Cancel"));
    if (QAbstractButton* b = box.button(QMessageBox::Ok)) b->setText(QtPerson::tr("OK"));
}

int Run(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    if (buttons & QMessageBox::Cancel) box.setEscapeButton(QMessageBox::Cancel);
    NameButtons(box);
    return box.exec();
}

QString Title(NameRequest what) {
    switch (what) {
    case NameRequest::PasteControl:
        return QtPerson::tr("Paste control");
    case NameRequest::PasteCourse:
        return QtPerson::tr("Paste course");
    case NameRequest::PasteClass:
        return QtPerson::tr("Paste class");
    case NameRequest::RenameCourse:
        return QtPerson::tr("Rename course");
    case NameRequest::RenameClass:
        return QtPerson::tr("Rename class");
    }
    return {};
}

QString Label(NameRequest what) {
    switch (what) {
    case NameRequest::PasteControl:
        return QtPerson::tr("&Code:");
    case NameRequest::RenameCourse:
        return QtPerson::tr("Course name:");
    case NameRequest::RenameClass:
        return QtPerson::tr("Class name:");
    default:
        return QtPerson::tr("&Name:");
    }
}

// The "Paste control" (course, class) and "Rename course" (class) dialog: the name to change.
class NameDialog : public QDialog {
public:
    NameDialog(QWidget* parent, NameRequest what, const QString& current) : QDialog(parent) {
        setWindowTitle(Title(what));
        edit_ = new QLineEdit(current, this);
        edit_->setObjectName(QStringLiteral("name"));
        if (what == NameRequest::PasteControl) edit_->setMaxLength(static_cast<int>(CControl::kMaxCode));
        edit_->selectAll();
        auto* form = new QFormLayout(this);
        form->addRow(Label(what), edit_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setText(QtPerson::tr("OK"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QtPerson::tr("Cancel"));
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        const auto enableOk = [this, buttons] {
            buttons->button(QDialogButtonBox::Ok)->setEnabled(!Name().empty());
        };
        connect(edit_, &QLineEdit::textChanged, this, enableOk);
        enableOk();
    }

    std::string Name() const { return utf8::Trim(edit_->text().toStdString()); }

    void accept() override {
        // A name the event file cannot hold is refused here rather than lost on saving.
        if (!CanEncode(Name(), CodePage::Windows1252)) {
            Run(this, QMessageBox::Critical, QtPerson::Caption(),
                QString::fromStdString(Strings::Format(Text::CannotStoreText, {Name()})), QMessageBox::Ok,
                QMessageBox::Ok);
            edit_->setFocus();
            return;
        }
        QDialog::accept();
    }

private:
    QLineEdit* edit_ = nullptr;
};

} // namespace

bool QtPerson::AskYesNo(const std::string& text) {
    return Run(parent_, QMessageBox::Question, Caption(), QString::fromStdString(text),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void QtPerson::ShowStop(const std::string& text) {
    Run(parent_, QMessageBox::Critical, Caption(), QString::fromStdString(text), QMessageBox::Ok,
        QMessageBox::Ok);
}

std::optional<std::string> QtPerson::AskName(NameRequest what, const std::string& current) {
    NameDialog dialog(parent_, what, QString::fromStdString(current));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Name();
}

SaveAnswer AskSaveChanges(QWidget* parent, const QString& title) {
    const QString text = QString::fromStdString(Strings::Format(Text::SaveChanges, {title.toStdString()}));
    switch (Run(parent, QMessageBox::Question, QtPerson::Caption(), text,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return SaveAnswer::Save;
    case QMessageBox::No:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}
