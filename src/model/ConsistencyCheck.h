// The consistency check: every broken reference between records, and to the symbol library.
#pragma once

#include <string>
#include <vector>

class COrvaneObject;
class EventDocument;

// Whether the symbol library holds a symbol code; the symbol library implements it.
class ISymbolLookup {
public:
    virtual ~ISymbolLookup() = default;
    virtual bool Contains(const std::string& code) const = 0;
};

// The check window of an event; the desktop program implements it with its list box.
class IConsistencyWindow {
public:
    virtual ~IConsistencyWindow() = default;
    // Opens the event's check window or activates the open one, sets its check-classes flag
    // and runs the check. Returns false only when errors were found; a window that cannot be
    // created counts as all well.
    virtual bool OpenAndRun(bool checkClasses) = 0;
    // Closes the event's check window, if one is open.
    virtual void Close() = 0;
};

struct CheckLine {
    std::string text;
    COrvaneObject* record = nullptr; // the record the error concerns; none for headings
};

struct CheckResult {
    std::vector<CheckLine> lines;
    bool allWell = true;
};

// Headings and errors in list order: controls, courses and, when asked for, classes.
CheckResult RunCheck(const EventDocument& doc, bool checkClasses);
