#pragma once

#include <string>

#include "YIVExtensions/YIVCommon/Textbox/EntryMap.h"
#include "YIVExtensions/YIVCommon/Textbox/Text.h"
#include "platform/base/Ref.h"
#include "platform/io/PlistValue.h"

namespace yiv {

// The string table "Localization/EN/string.xml" (read from the current language's
// folder): text ids joined to a data entry, a formatting entry and an alignment name.
// Loaded once per process on the first CacheTextFromFile(), which loads the data and
// formatting tables first. An entry whose "data-id" names no data entry is dropped
// silently; one whose "formating-id" names no formatting entry is reported and kept
// without formatting; other malformed entries are reported in a message box and left out.
class TextCache : public platform::Ref {
public:
    static TextCache* sharedTextCache();

    // nullptr when no entry has that id.
    Text* searchTextForID(const std::string& id) const { return mEntries.search(id); }
    // The entry for the id, a new, empty one if there was none.
    Text* createTextForID(const std::string& id) { return mEntries.create(id); }
    // Reads the file the first time; every later call returns at once.
    void CacheTextFromFile();
    bool isLoaded() const { return mLoaded; }

    // Back to the state of a new process (for tests), together with the data and
    // formatting caches that its entries point into.
    void reset();

private:
    TextCache() = default;
    // Adds one entry of the file, or reports why it is left out.
    void cacheEntry(const std::string& id, const platform::PlistValue& entry);

    EntryMap<Text> mEntries;
    bool mLoaded = false;
};

}  // namespace yiv
