// Command groups and the undo and redo stacks of an event.
#include "model/EventCommand.h"

void CommandGroup::Apply(EventDocument& doc) {
    for (auto& c : parts_)
        c->Apply(doc);
}

void CommandGroup::Revert(EventDocument& doc) {
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it)
        (*it)->Revert(doc);
}

std::unique_ptr<EventCommand> CommandGroup::Finish(std::unique_ptr<CommandGroup> group) {
    if (!group || group->parts_.empty()) return nullptr;
    if (group->parts_.size() == 1) return std::move(group->parts_.front());
    if (group->Name().empty()) group->Rename(group->parts_.front()->Name());
    return group;
}

void UndoStack::Clear() {
    done_.clear();
    undone_.clear();
    clean_ = 0;
}

void UndoStack::Push(std::unique_ptr<EventCommand> c) {
    // The saved state lay among the undone changes: no way back to it now.
    if (clean_ && *clean_ > done_.size()) clean_.reset();
    undone_.clear();
    done_.push_back(std::move(c));
}

bool UndoStack::Undo(EventDocument& doc) {
    if (done_.empty()) return false;
    auto c = std::move(done_.back());
    done_.pop_back();
    c->Revert(doc);
    undone_.push_back(std::move(c));
    return true;
}

bool UndoStack::Redo(EventDocument& doc) {
    if (undone_.empty()) return false;
    auto c = std::move(undone_.back());
    undone_.pop_back();
    c->Apply(doc);
    done_.push_back(std::move(c));
    return true;
}
