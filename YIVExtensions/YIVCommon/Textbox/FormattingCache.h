#pragma once

#include <string>

#include "YIVExtensions/YIVCommon/Textbox/EntryMap.h"
#include "YIVExtensions/YIVCommon/Textbox/TextFormatting.h"
#include "platform/base/Ref.h"
#include "platform/io/PlistValue.h"

namespace yiv {

// The formatting table "Localization/EN/formating.xml" (read from the current language's
// folder), loaded once per process on the first CacheTextFormattingFromFile(). Each entry
// of the file's root dictionary is a dictionary with "type" ("ttf", "bmp" or "image"),
// "font" and, unless the type is "image", "size"; a malformed entry is reported in a
// message box and left out. Entries live until the process ends.
class FormattingCache : public platform::Ref {
public:
    static FormattingCache* sharedFormattingCache();

    // nullptr when no entry has that id.
    TextFormatting* searchTextFormattingForID(const std::string& id) const { return mEntries.search(id); }
    // The entry for the id, a new one with the initial values if there was none.
    TextFormatting* createTextFormattingForID(const std::string& id) { return mEntries.create(id); }
    // Reads the file the first time; every later call returns at once.
    void CacheTextFormattingFromFile();
    bool isLoaded() const { return mLoaded; }

    // Back to the state of a new process (for tests).
    void reset();

private:
    FormattingCache() = default;
    // Adds one entry of the file, or reports why it is left out.
    void cacheEntry(const std::string& id, const platform::PlistValue& entry);

    EntryMap<TextFormatting> mEntries;
    bool mLoaded = false;
};

}  // namespace yiv
