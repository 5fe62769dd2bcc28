// What the main frame's Edit and print commands ask of the active window. Views that copy, paste,
// delete or refresh implement it; the frame enables the commands from their answers.
#pragma once

class ICommandTarget {
public:
    virtual ~ICommandTarget() = default;
    virtual bool CanCopy() const { return false; }
    virtual void Copy() {}
    virtual bool CanPaste() const { return false; }
    virtual void Paste() {}
    virtual bool CanDelete() const { return false; }
    virtual void Delete() {}
    virtual void Refresh() {}
    // Windows that print a report (the listings): "&Print..." and "Print Pre&view".
    virtual bool CanPrint() const { return false; }
    virtual void Print() {}
    virtual void PrintPreview() {}
    // Record editors: "Re&name..." and the record commands (steps 0 to 3: first, previous,
    // next, last).
    virtual bool CanRename() const { return false; }
    virtual void Rename() {}
    virtual bool CanStepRecord() const { return false; }
    virtual void StepRecord(int) {}
    // Run before the window's event is closed: an editor stores its fields. False when a field
    // was refused (the person was told); the window and its event then stay open.
    virtual bool CloseCheck() { return true; }
};
