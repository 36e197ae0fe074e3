#pragma once

#include <map>
#include <memory>
#include <string>

namespace yiv {

// The entries of one text table by id, owned by it and deleted with it. Shared by the
// data, formatting and string caches, whose entry classes all have create(id).
template <class Entry>
class EntryMap {
public:
    // The entry with that id, or nullptr.
    Entry* search(const std::string& id) const {
        auto found = mEntries.find(id);
        return found == mEntries.end() ? nullptr : found->second.get();
    }

    // The entry with that id, made with its initial values if there was none.
    Entry* create(const std::string& id) {
        std::unique_ptr<Entry>& entry = mEntries[id];
        if (!entry) entry = Entry::create(id);
        return entry.get();
    }

    std::size_t size() const { return mEntries.size(); }
    void clear() { mEntries.clear(); }

private:
    std::map<std::string, std::unique_ptr<Entry>> mEntries;
};

}  // namespace yiv
