// The desktop program's way of asking the person: message boxes and the name-asking dialog.
#pragma once

#include "platform/PersonInterface.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

// Yes/No questions (No is the default), stop boxes and the dialog that asks for a name
// ("Paste control", "Rename course" ...), all with the program's caption "ORVANE".
class QtPerson : public IPersonInterface {
    Q_DECLARE_TR_FUNCTIONS(QtPerson)
public:
    explicit QtPerson(QWidget* parent = nullptr) : parent_(parent) {}
    // The window the boxes are centred on (the main frame once there is one).
    void SetParent(QWidget* parent) { parent_ = parent; }

    bool AskYesNo(const std::string& text) override;
    void ShowStop(const std::string& text) override;
    std::optional<std::string> AskName(NameRequest what, const std::string& current) override;

    static QString Caption() { return QStringLiteral("ORVANE"); }

private:
    QPointer<QWidget> parent_;
};

// The usual prompt before a modified event is closed: "Save changes to %1?".
enum class SaveAnswer { Save, Discard, Cancel };
SaveAnswer AskSaveChanges(QWidget* parent, const QString& title);
