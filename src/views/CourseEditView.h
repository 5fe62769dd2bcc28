// The course editor: a course's length, climb, start and finish, and its running order of
// controls, forks included, edited by inserting and deleting entries.
#pragma once

#include "views/ObjectEditView.h"

#include "model/Course.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class CourseEditView : public RecordEditView<CCourse> {
    Q_OBJECT
public:
    CourseEditView(EventDocument& doc, CCourse& record, QWidget* parent = nullptr);
    ~CourseEditView() override;
    // The window kind's factory: an editor for a course record, nothing for any other.
    static QWidget* Make(EventDocument& doc, COrvaneObject* record);

    // "&Insert ->": the codes of A to D become an entry before the selected line.
    void Insert();
    // "<- &Delete": the selected entry goes, its codes back into A to D.
    void Delete() override;
    bool CanDelete() const override;
    void Rename() override;

protected:
    bool ExchangeFromForm() override;
    void CollectFields() override;
    void Load(COrvaneObject& record) override;
    void Updated(Change hint, COrvaneObject* record) override;

private:
    void ShowCopy();
    void FillControls();
    void FillEntries(int select);
    void ShowLength();
    void ShowCompetitors();
    void UseCalculatedChanged();
    void UpdateButtons();
    QString BranchText(int branch) const;

    // The exchange fields.
    std::string startText_, finishText_, lengthText_, climbText_;
    bool useCalculated_ = true;
    bool printAsText_ = false;

    QLineEdit* length_ = nullptr;
    QCheckBox* calculated_ = nullptr;
    QLineEdit* climb_ = nullptr;
    QComboBox* start_ = nullptr;
    QComboBox* finish_ = nullptr;
    QCheckBox* asText_ = nullptr;
    QLineEdit* branchA_ = nullptr;
    QListWidget* branchAList_ = nullptr;
    std::array<QLineEdit*, 3> branchBCD_ = {};
    QPushButton* insert_ = nullptr;
    QPushButton* delete_ = nullptr;
    QListWidget* entries_ = nullptr;
    QLineEdit* competitors_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* close_ = nullptr;
};
