// What the record editor tests share: a scripted person (names are asked in the real dialog)
// that also records every hint of the event, and typing into a line edit as a person would.
#pragma once

#include "model/EventDocument.h"
#include "model/ViewObserver.h"
#include "platform/PersonInterface.h"
#include "platform/WindowOpener.h"
#include "ui/QtPerson.h"
#include "ui/WindowKinds.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

class ScriptedPerson : public IPersonInterface, public IViewObserver {
public:
    bool AskYesNo(const std::string& text) override {
        questions.push_back(text);
        return false;
    }
    void ShowStop(const std::string& text) override { stops.push_back(text); }
    // Names are asked in the program's real dialog, for the test to fill in.
    std::optional<std::string> AskName(NameRequest what, const std::string& current) override {
        return QtPerson().AskName(what, current);
    }
    void OnUpdate(Change hint, COrvaneObject*) override { hints.push_back(hint); }

    int Count(Change hint) const { return static_cast<int>(std::count(hints.begin(), hints.end(), hint)); }

    std::vector<std::string> questions, stops;
    std::vector<Change> hints;
};

// Replaces the edit's text by typing.
inline void Type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Editor windows in an MDI area of their own; the table closes them when their record goes, as
// in the program.
class EditorWindows : public IWindowOpener {
public:
    explicit EditorWindows(EventDocument& doc) : table(area), doc_(doc) { doc_.SetWindowOpener(this); }
    ~EditorWindows() override { doc_.SetWindowOpener(nullptr); }
    void OpenEditor(COrvaneObject&) override {}
    void CloseEditors(COrvaneObject& record) override { table.CloseFor(record); }

    QMdiArea area;
    WindowKindTable table;

private:
    EventDocument& doc_;
};
