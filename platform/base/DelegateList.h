#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// The registered entries of a dispatcher, safe to change while they are being walked: a walk
// goes over a copy of the list taken as it starts, so entries added meanwhile are heard from
// the next walk on, and an entry removed meanwhile is flagged and not called again. Entries
// are kept by pointer, so what a walk changes in an entry stays in the list.
template <class Entry>
class DelegateList {
public:
    // At the end, or before the first entry for which `before(entry)` is true.
    void add(Entry entry) { mSlots.push_back(std::make_shared<Slot>(Slot{std::move(entry)})); }
    template <class Before>
    void insert(Entry entry, Before before) {
        auto at = std::find_if(mSlots.begin(), mSlots.end(), [&](const auto& slot) { return before(slot->entry); });
        mSlots.insert(at, std::make_shared<Slot>(Slot{std::move(entry)}));
    }

    // Returns how many entries were removed.
    template <class Match>
    int removeIf(Match match) {
        return static_cast<int>(std::erase_if(mSlots, [&](const auto& slot) {
            if (!match(std::as_const(slot->entry))) return false;
            slot->removed = true;
            return true;
        }));
    }
    void clear() {
        removeIf([](const Entry&) { return true; });
    }

    template <class Match>
    bool contains(Match match) const {
        return std::any_of(mSlots.begin(), mSlots.end(),
                           [&](const auto& slot) { return match(std::as_const(slot->entry)); });
    }

    // Calls `visit(entry)` for each entry still registered, in order, until it returns false.
    template <class Visit>
    void walk(Visit visit) {
        const auto slots = mSlots;
        for (const auto& slot : slots) {
            if (slot->removed) continue;
            if (!visit(slot->entry)) return;
        }
    }

private:
    struct Slot {
        Entry entry;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Slot>> mSlots;
};

}  // namespace platform
