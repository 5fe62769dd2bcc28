// An owning, ordered list of records of one kind, with lookup by name.
#pragma once

#include "platform/CodePage.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class T> class RecordList {
public:
    using Items = std::vector<std::unique_ptr<T>>;

    // The first record in list order whose name equals the name asked for, after blanks
    // around it are trimmed (at most 199 characters are looked at); none for an empty name.
    T* Find(std::string_view name) const {
        const std::string wanted = utf8::Trim(utf8::Prefix(name, 199));
        if (wanted.empty()) return nullptr;
        for (const auto& r : items_)
            if (r->GetName(false) == wanted) return r.get();
        return nullptr;
    }

    // New and pasted records stand at the head until the next sort.
    T* InsertHead(std::unique_ptr<T> r) {
        items_.insert(items_.begin(), std::move(r));
        return items_.front().get();
    }
    T* Append(std::unique_ptr<T> r) {
        items_.push_back(std::move(r));
        return items_.back().get();
    }

    // Puts a record back where it stood (undoing a removal); past the end means at the end.
    T* InsertAt(std::size_t index, std::unique_ptr<T> r) {
        index = std::min(index, items_.size());
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(r));
        return items_[index].get();
    }
    // The record's position, or size() when it is not in the list.
    std::size_t IndexOf(const T* r) const {
        const auto it =
            std::find_if(items_.begin(), items_.end(), [r](const auto& p) { return p.get() == r; });
        return static_cast<std::size_t>(it - items_.begin());
    }

    std::unique_ptr<T> Remove(const T* r) {
        const auto it =
            std::find_if(items_.begin(), items_.end(), [r](const auto& p) { return p.get() == r; });
        if (it == items_.end()) return nullptr;
        auto owned = std::move(*it);
        items_.erase(it);
        return owned;
    }

    // Ascending by sort key, compared as the bytes the file stores (Windows-1252).
    void Sort() {
        std::vector<std::pair<std::string, std::unique_ptr<T>>> keyed;
        keyed.reserve(items_.size());
        for (auto& r : items_)
            keyed.emplace_back(FromUtf8Lossy(r->GetSortKey(), CodePage::Windows1252), std::move(r));
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            return std::lexicographical_compare(
                a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
        });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            items_[i] = std::move(keyed[i].second);
    }

    void Clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T& operator[](std::size_t i) const { return *items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    Items items_;
};
