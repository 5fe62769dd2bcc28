// How the core asks the person something. The desktop program answers with dialogs, tests
// with scripted answers, the command-line tool with the safe answer.
#pragma once

#include <optional>
#include <string>

// What a name is asked for; the dialog's title follows from it ("Paste control" and so on).
// Why a name is asked for: a pasted record whose name is taken, or a record being renamed.
enum class NameRequest { PasteControl, PasteCourse, PasteClass, RenameCourse, RenameClass };

class IPersonInterface {
public:
    virtual ~IPersonInterface() = default;
    // A Yes/No question; "No" is the default button. True only for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A stop message.
    virtual void ShowStop(const std::string& text) = 0;
    // Asks for a name, starting from current. Nothing when the person cancels.
    virtual std::optional<std::string> AskName(NameRequest what, const std::string& current) = 0;
};

// Answers No and Cancel and shows nothing: nobody is there to ask.
class NobodyThere : public IPersonInterface {
public:
    bool AskYesNo(const std::string&) override { return false; }
    void ShowStop(const std::string&) override {}
    std::optional<std::string> AskName(NameRequest, const std::string&) override { return std::nullopt; }
};
