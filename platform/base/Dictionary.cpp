#include "platform/base/Dictionary.h"

#include <algorithm>

#include "platform/base/MessageBox.h"

namespace platform {

Dictionary* Dictionary::create() { return autoreleased(new Dictionary); }

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (key.empty()) {
        MessageBox::show("A dictionary key must not be empty", "Dictionary");
        return;
    }
    if (!object) return;
    // Held here while the old entry goes, in case that entry was its only other owner.
    RefPtr<Ref> kept = object;
    removeObjectForKey(key);
    mEntries.push_back({key, std::move(kept)});
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto found = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.key == key; });
    return found == mEntries.end() ? nullptr : found->object.get();
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto found = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.key == key; });
    if (found == mEntries.end()) return;
    // Released after the list is whole again: the object's destructor may reach back here.
    RefPtr<Ref> released = std::move(found->object);
    mEntries.erase(found);
}

void Dictionary::removeAllObjects() {
    std::vector<Entry> released;
    released.swap(mEntries);
}

}  // namespace platform
