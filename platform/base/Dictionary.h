#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"

namespace platform {

// Reference-counted objects under text keys, holding one reference to each. Entries keep
// the order in which their keys were set; setting a key again replaces its object and
// moves the entry to the end. An empty key is refused with a message box: the screens'
// node registries are dictionaries and must never hold one.
class Dictionary : public Ref {
public:
    struct Entry {
        std::string key;
        RefPtr<Ref> object;
    };

    static Dictionary* create();  // autoreleased

    // A null object is refused as well.
    void setObject(Ref* object, const std::string& key);
    Ref* objectForKey(const std::string& key) const;
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    std::size_t count() const { return mEntries.size(); }
    // In order; not to be changed while walked.
    const std::vector<Entry>& entries() const { return mEntries; }

private:
    Dictionary() = default;

    std::vector<Entry> mEntries;
};

}  // namespace platform
