// The small dialogs of the event document: New control, New course, New class, Enter Event
// Description and the "Event specific settings" sheet.
#pragma once

#include <QDialog>
#include <QWidget>

#include <set>

class EventDocument;
class QTabWidget;

// Each shows its dialog; on OK the document creates the record (and opens its editor).
// A name already in use is refused and the dialog stays open.
void NewControl(EventDocument& doc, QWidget* parent);
void NewCourse(EventDocument& doc, QWidget* parent);
void NewClass(EventDocument& doc, QWidget* parent);
// "Enter Event Description": event name and map scale.
void EditEventDescription(EventDocument& doc, QWidget* parent);
// The "Event specific settings" sheet, opened on one of its pages (0 the first; pages of later
// issues join it).
enum class EventSettingsPage { ControlDescriptions };
void ShowEventSettings(EventDocument& doc, QWidget* parent,
                       EventSettingsPage page = EventSettingsPage::ControlDescriptions);

// One page of the "Event specific settings" sheet.
class EventSettingsTab : public QWidget {
public:
    using QWidget::QWidget;
    // Checks the fields; on a bad one tells the person why, puts the focus there and returns false.
    virtual bool Validate() = 0;
    // Writes the page's values to the event.
    virtual void Apply() = 0;
};

// The sheet: a tab per page. On OK every page that was shown is checked (a refusal keeps the
// sheet open on that page), then each writes its values; pages never shown are left alone.
class EventSettingsSheet : public QDialog {
    Q_OBJECT
public:
    EventSettingsSheet(EventDocument& doc, QWidget* parent);
    EventDocument& Document() const { return doc_; }
    void AddPage(EventSettingsTab* page, const QString& title);
    void ShowPage(int index);
    QTabWidget& Tabs() const { return *tabs_; }

    void accept() override;

private:
    EventDocument& doc_;
    QTabWidget* tabs_;
    std::set<int> shown_;
};
