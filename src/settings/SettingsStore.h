// The per-user settings store: named text values, one per setting, as the registry keeps them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Every setting is one text under its own name ("Margins", "ListingFont", ...). Numbers are
// written as decimal text by the callers; the store knows nothing of types.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    // The text kept under name; nothing when the name was never written or was removed.
    virtual std::optional<std::string> Get(std::string_view name) const = 0;
    // False when the value could not be written; the old text then stays.
    virtual bool Set(std::string_view name, std::string_view value) = 0;
    virtual void Remove(std::string_view name) = 0;
    // Makes the values written so far permanent.
    virtual void Flush() = 0;
};

// A store that lives only as long as the object: for tests, and for tools that must not touch
// the person's own settings.
class MemorySettingsStore : public ISettingsStore {
public:
    std::optional<std::string> Get(std::string_view name) const override {
        auto it = values_.find(name);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    bool Set(std::string_view name, std::string_view value) override {
        if (!writable_) return false;
        values_.insert_or_assign(std::string(name), std::string(value));
        return true;
    }
    void Remove(std::string_view name) override {
        if (!writable_) return;
        auto it = values_.find(name);
        if (it != values_.end()) values_.erase(it);
    }
    void Flush() override { ++flushes_; }

    // A read-only store refuses every Set and Remove, as a locked registry key would.
    void SetWritable(bool writable) { writable_ = writable; }
    const std::map<std::string, std::string, std::less<>>& Values() const { return values_; }
    int Flushes() const { return flushes_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
    bool writable_ = true;
    int flushes_ = 0;
};
