/*
 * Joins each text id to entries of the data and formatting caches. Loading fills those two caches
 * first, then walks the string table and looks up the ids each entry names. The joined entries
 * hold bare pointers into the other caches, so all three have to be emptied together.
 */
#include "YIVExtensions/YIVCommon/Textbox/TextCache.h"

#include "YIVExtensions/YIVCommon/Textbox/DataCache.h"
#include "YIVExtensions/YIVCommon/Textbox/FormattingCache.h"
#include "YIVExtensions/YIVCommon/Textbox/TextTable.h"

namespace yiv {
namespace {

constexpr const char* kTitle = "YIVExtensions/YIVCommon/Textbox/TextCache";

}  // namespace

TextCache* TextCache::sharedTextCache() {
    static TextCache instance;
    return &instance;
}

void TextCache::CacheTextFromFile() {
    if (mLoaded) return;
    mLoaded = true;  // before reading, so a file that fails is not read again
    // Both tables must be in place before the walk, since cacheEntry resolves ids at once and
    // never retries. Each call returns immediately if its table was loaded earlier.
    DataCache::sharedDataCache()->CacheDataFromFile();
    FormattingCache::sharedFormattingCache()->CacheTextFormattingFromFile();
    TextTable::forEachEntry("Localization/EN/string.xml", kTitle,
                            [this](const std::string& id, const platform::PlistValue& entry) { cacheEntry(id, entry); });
}

void TextCache::cacheEntry(const std::string& id, const platform::PlistValue& entry) {
    const platform::PlistValue* dataId = entry.find("data-id");
    Data* data = dataId ? DataCache::sharedDataCache()->searchDataForID(dataId->text()) : nullptr;
    if (!data) return;

    TextFormatting* formatting = nullptr;
    // A formatting id that is given but unknown is reported, and the text is still stored with
    // null formatting. Leaving the id out altogether drops the text when its data is of kind text
    // or file.
    if (const platform::PlistValue* formattingId = entry.find("formating-id")) {
        formatting = FormattingCache::sharedFormattingCache()->searchTextFormattingForID(formattingId->text());
        if (!formatting)
            TextTable::report(kTitle, "formating-id %s for  %s not found", formattingId->text().c_str(), id.c_str());
    } else if (data->getType() == Data::kText || data->getType() == Data::kFile) {
        TextTable::report(kTitle, "formating-id for  %s not found", id.c_str());
        return;
    }

    Text* text = createTextForID(id);
    text->setData(data);
    text->setFormatting(formatting);
    text->setDimension(entry["dimension-id"].text());
}

void TextCache::reset() {
    mEntries.clear();
    mLoaded = false;
    // Without these two resets a later load would find their loaded flags still set and join texts
    // to the old entries.
    DataCache::sharedDataCache()->reset();
    FormattingCache::sharedFormattingCache()->reset();
}

}  // namespace yiv
