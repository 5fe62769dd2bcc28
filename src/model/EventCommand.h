// A change to an event that Undo can take back and Redo make again, and the stacks that keep
// the changes made so far.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class EventDocument;

class EventCommand {
public:
    virtual ~EventCommand() = default;
    EventCommand(const EventCommand&) = delete;
    EventCommand& operator=(const EventCommand&) = delete;

    // Apply makes the change on the event as Revert left it (or as it was when the command was
    // made); Revert restores exactly the event Apply found.
    virtual void Apply(EventDocument& doc) = 0;
    virtual void Revert(EventDocument& doc) = 0;
    // What the Edit menu calls the change ("Delete control 31").
    const std::string& Name() const { return name_; }

protected:
    explicit EventCommand(std::string name) : name_(std::move(name)) {}
    void Rename(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

// The changes one action of the person made, taken back and made again together.
class CommandGroup final : public EventCommand {
public:
    explicit CommandGroup(std::string name) : EventCommand(std::move(name)) {}
    void Add(std::unique_ptr<EventCommand> c) { parts_.push_back(std::move(c)); }
    bool empty() const { return parts_.empty(); }
    // What the stack keeps of a finished group: nothing when empty, the change itself when it
    // is the only one; a group without a name of its own takes its first change's name.
    static std::unique_ptr<EventCommand> Finish(std::unique_ptr<CommandGroup> group);
    void Apply(EventDocument& doc) override;
    void Revert(EventDocument& doc) override;

private:
    std::vector<std::unique_ptr<EventCommand>> parts_;
};

// Done and undone changes, and where the event was last saved.
class UndoStack {
public:
    // Forgets every change; the event as it is counts as saved.
    void Clear();
    // Takes a change that has been applied; what was undone can no longer be redone.
    void Push(std::unique_ptr<EventCommand> c);
    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    // The name of the change Undo or Redo would take; empty when there is none.
    std::string UndoName() const { return done_.empty() ? std::string() : done_.back()->Name(); }
    std::string RedoName() const { return undone_.empty() ? std::string() : undone_.back()->Name(); }
    // Reverts the last change or applies the last undone one; false when there is none.
    bool Undo(EventDocument& doc);
    bool Redo(EventDocument& doc);

    // The event as it is now is the saved one.
    void MarkClean() { clean_ = done_.size(); }
    // The saved state can no longer be reached by Undo or Redo (a change outside the stack).
    void MarkDirty() { clean_.reset(); }
    bool AtCleanPoint() const { return clean_ && *clean_ == done_.size(); }

private:
    std::vector<std::unique_ptr<EventCommand>> done_;
    std::vector<std::unique_ptr<EventCommand>> undone_;
    std::optional<std::size_t> clean_ = 0;
};
