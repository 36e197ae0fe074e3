#pragma once

#include <string>

#include "YIVExtensions/YIVCommon/Textbox/Data.h"
#include "YIVExtensions/YIVCommon/Textbox/EntryMap.h"
#include "platform/base/Ref.h"
#include "platform/io/PlistValue.h"

namespace yiv {

// The data table "Localization/Text/EN/data.xml" (read from the current language's
// folder), loaded once per process on the first CacheDataFromFile(). Each entry of the
// file's root dictionary is a dictionary with "type" ("text" or "file") and "resource";
// a malformed entry is reported in a message box and left out. Entries live until the
// process ends.
class DataCache : public platform::Ref {
public:
    static DataCache* sharedDataCache();

    // nullptr when no entry has that id.
    Data* searchDataForID(const std::string& id) const { return mEntries.search(id); }
    // The entry for the id, a new one (kind 0, empty resource) if there was none.
    Data* createDataForID(const std::string& id) { return mEntries.create(id); }
    // Reads the file the first time; every later call returns at once, even when the
    // first found no file.
    void CacheDataFromFile();
    bool isLoaded() const { return mLoaded; }

    // Back to the state of a new process (for tests).
    void reset();

private:
    DataCache() = default;
    // Adds one entry of the file, or reports why it is left out.
    void cacheEntry(const std::string& id, const platform::PlistValue& entry);

    EntryMap<Data> mEntries;
    bool mLoaded = false;
};

}  // namespace yiv
