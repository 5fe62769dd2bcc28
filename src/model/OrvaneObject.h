// The common base of controls, courses and classes.
#pragma once

#include <string>

class EventDocument;

class COrvaneObject {
public:
    explicit COrvaneObject(EventDocument* doc) : doc_(doc) {}
    virtual ~COrvaneObject() = default;

    EventDocument* GetDocument() const { return doc_; }

    // Opens (or activates) the window that edits this record.
    virtual void Edit() {}
    // Removes the record from its event and destroys it, after asking when confirm is true.
    // Returns whether it was deleted; when it was, the record no longer exists.
    virtual bool Delete(bool /*confirm*/) { return false; }
    virtual std::string GetName(bool /*withKind*/ = false) const { return {}; }
    virtual void SetName(const std::string& /*name*/) {}
    virtual std::string GetSortKey() const { return GetName(false); }
    // Empty when the record is consistent, else the first problem found.
    virtual std::string CheckConsistency() const { return {}; }

protected:
    // Records copy each other's fields but stay with their own event.
    COrvaneObject(const COrvaneObject&) = default;
    COrvaneObject& operator=(const COrvaneObject& other) {
        (void)other;
        return *this;
    }

private:
    EventDocument* doc_;
};
