// The class editor: the course a class runs, its expected competitors (teams) and whether its
// control descriptions are printed as text.
#pragma once

#include "views/ObjectEditView.h"

#include "model/Class.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class ClassEditView : public RecordEditView<CClass> {
    Q_OBJECT
public:
    ClassEditView(EventDocument& doc, CClass& record, QWidget* parent = nullptr);
    ~ClassEditView() override;
    // The window kind's factory: an editor for a class record, nothing for any other.
    static QWidget* Make(EventDocument& doc, COrvaneObject* record);

    // The Rename button: asks for a new name; one another class has is refused.
    void Rename() override;

protected:
    bool ExchangeFromForm() override;
    void CollectFields() override;
    void Load(COrvaneObject& record) override;
    void Updated(Change hint, COrvaneObject* record) override;

private:
    void FillCourses();
    void ShowCopy();

    // The exchange fields.
    std::string courseName_;
    std::int32_t competitors_ = 0;
    bool printTextual_ = false;

    QComboBox* course_ = nullptr;
    QLineEdit* competitorsEdit_ = nullptr;
    QCheckBox* textual_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* close_ = nullptr;
};
