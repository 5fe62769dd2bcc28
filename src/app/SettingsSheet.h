// The "Common settings" sheet: the person's settings that belong to no event.
#pragma once

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class QFont;
class QTabWidget;
struct AppContext;
struct LogFont;

// One page of a settings sheet.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Checks the page's fields. A bad value is told to the person and its field gets the focus;
    // the answer is then false and the sheet stays open.
    virtual bool Validate() { return true; }
    // Takes the page's values into the settings in memory and writes its group to the store.
    virtual void Apply() = 0;
};

// Pages on tabs with OK and Cancel. OK checks every page first and then applies every page, so
// a refused value writes nothing at all; Cancel writes nothing.
class SettingsSheet : public QDialog {
    Q_OBJECT
public:
    SettingsSheet(const QString& title, QWidget* parent);

    // The sheet takes the page; pages show in the order they are added.
    void AddPage(SettingsPage* page, const QString& label);
    QTabWidget& Tabs() const { return *tabs_; }

    void accept() override;

private:
    QTabWidget* tabs_;
    std::vector<SettingsPage*> pages_;
};

// The sheet with the pages "Application settings", "Page margins" and "Fonts settings" (pages
// of later issues join it here), not yet shown.
SettingsSheet* MakeCommonSettings(AppContext& app, QWidget* parent);
// Shows the sheet modally over the main window.
void ShowCommonSettings(AppContext& app);

// A margin typed in millimetres (a decimal number from 0 to 1000, point or comma) in tenths
// of a millimetre, rounded half up; nothing for any other text.
std::optional<std::int32_t> MarginTenths(std::string_view millimetres);

// A settings font as the font chooser shows it, and the chooser's answer back in the settings'
// form. The members the chooser does not know (escapement, character set, ...) stay as in base.
QFont QFontOfLogFont(const LogFont& font);
LogFont LogFontOfQFont(const QFont& font, const LogFont& base);
