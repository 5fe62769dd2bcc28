// The changes an event is made of: a record put in or taken out, a record's contents replaced,
// a document field set. Each keeps what it needs to go back exactly.
#pragma once

#include "model/EventCommand.h"
#include "model/EventDocument.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// Puts a record into its list at a position, or takes it out; Revert does the opposite. While
// the record is out, the command owns it, so views and later commands find the same object
// when it comes back.
template <class T> class RecordPresence final : public EventCommand {
public:
    static std::unique_ptr<RecordPresence> Insert(std::string name, std::unique_ptr<T> r, std::size_t index) {
        auto c = std::unique_ptr<RecordPresence>(new RecordPresence(std::move(name), true, index));
        c->record_ = r.get();
        c->owned_ = std::move(r);
        return c;
    }
    static std::unique_ptr<RecordPresence> Remove(std::string name, T& r, std::size_t index) {
        auto c = std::unique_ptr<RecordPresence>(new RecordPresence(std::move(name), false, index));
        c->record_ = &r;
        return c;
    }

    void Apply(EventDocument& doc) override {
        // The first removal is the person's delete, which has closed the editors already.
        insert_ ? In(doc) : Out(doc, !fresh_);
        fresh_ = false;
    }
    void Revert(EventDocument& doc) override { insert_ ? Out(doc, true) : In(doc); }
    T* Record() const { return record_; }

private:
    RecordPresence(std::string name, bool insert, std::size_t index)
        : EventCommand(std::move(name)), insert_(insert), index_(index) {}
    void In(EventDocument& doc) { doc.PutRecord(index_, std::move(owned_)); }
    void Out(EventDocument& doc, bool closeEditors) { owned_ = doc.TakeRecord(*record_, closeEditors); }

    bool insert_;
    bool fresh_ = true;
    std::size_t index_;
    T* record_ = nullptr;
    std::unique_ptr<T> owned_;
};

// Replaces a record's contents (an editor storing its working copy, a code substitution).
template <class T> class RecordContents final : public EventCommand {
public:
    RecordContents(std::string name, T& record, const T& contents)
        : EventCommand(std::move(name)), record_(&record), other_(contents) {}
    void Apply(EventDocument& doc) override { Swap(doc); }
    void Revert(EventDocument& doc) override { Swap(doc); }

private:
    void Swap(EventDocument& doc) {
        T previous = *record_;
        record_->CopyFrom(other_);
        other_ = std::move(previous);
        doc.RecordChanged(*record_);
    }

    T* record_;
    T other_;
};

// Sets one field of the document and tells the views what changed (nothing, when a later part
// of the same step tells them).
template <class M> class FieldChange final : public EventCommand {
public:
    FieldChange(std::string name, M EventDocument::*field, M value, std::optional<Change> change)
        : EventCommand(std::move(name)), field_(field), other_(std::move(value)), change_(change) {}
    void Apply(EventDocument& doc) override { Swap(doc); }
    void Revert(EventDocument& doc) override { Swap(doc); }

private:
    void Swap(EventDocument& doc) {
        std::swap(doc.*field_, other_);
        if (change_) doc.UpdateAllViews(*change_);
    }

    M EventDocument::*field_;
    M other_;
    std::optional<Change> change_;
};
