/*
 * Fills a map of data entries from one table file. The load walks the file through TextTable,
 * which hands each entry to cacheEntry, and that either stores it or drops it. The loaded flag and
 * the map belong to the one shared instance.
 */
#include "YIVExtensions/YIVCommon/Textbox/DataCache.h"

#include "YIVExtensions/YIVCommon/Textbox/TextTable.h"

namespace yiv {
namespace {

constexpr const char* kTitle = "YIVExtensions/YIVCommon/Textbox/DataCache";

}  // namespace

DataCache* DataCache::sharedDataCache() {
    static DataCache instance;
    return &instance;
}

void DataCache::CacheDataFromFile() {
    if (mLoaded) return;
    mLoaded = true;  // before reading, so a file that fails is not read again
    TextTable::forEachEntry("Localization/Text/EN/data.xml", kTitle,
                            [this](const std::string& id, const platform::PlistValue& entry) { cacheEntry(id, entry); });
}

void DataCache::cacheEntry(const std::string& id, const platform::PlistValue& entry) {
    const std::int32_t kind = TextTable::kindOf(entry, id, kTitle, {{"text", Data::kText}, {"file", Data::kFile}});
    if (kind == 0) return;
    const platform::PlistValue* resource = entry.find("resource");
    if (!resource) {
        TextTable::report(kTitle, "text for %s not found", id.c_str());
        return;
    }
    // Reached only after both checks, so a bad entry leaves nothing in the map. A repeated id gets
    // the existing entry back, and the later values overwrite it.
    Data* data = createDataForID(id);
    data->setType(kind);
    data->setResource(resource->text());
}

void DataCache::reset() {
    // Deletes the entries, so pointers handed out earlier dangle.
    mEntries.clear();
    mLoaded = false;
}

}  // namespace yiv
