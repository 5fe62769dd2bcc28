// Opens and closes the windows that edit records; the desktop program's window-kind table
// implements it.
#pragma once

class COrvaneObject;

class IWindowOpener {
public:
    virtual ~IWindowOpener() = default;
    // Activates the window that edits the record, or opens one.
    virtual void OpenEditor(COrvaneObject& record) = 0;
    // Closes every window that edits the record (it is about to be destroyed).
    virtual void CloseEditors(COrvaneObject& record) = 0;
};
