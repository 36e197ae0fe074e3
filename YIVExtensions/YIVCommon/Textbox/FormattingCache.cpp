/*
 * Fills a map of formatting entries from one table file. TextTable walks the file and turns each
 * type name into a kind code, then cacheEntry checks the remaining fields before it stores
 * anything. The loaded flag lets the walk happen once until reset clears it with the map.
 */
#include "YIVExtensions/YIVCommon/Textbox/FormattingCache.h"

#include "YIVExtensions/YIVCommon/Textbox/TextTable.h"

namespace yiv {
namespace {

constexpr const char* kTitle = "YIVExtensions/YIVCommon/Textbox/FormattingCache";

}  // namespace

FormattingCache* FormattingCache::sharedFormattingCache() {
    static FormattingCache instance;
    return &instance;
}

void FormattingCache::CacheTextFormattingFromFile() {
    if (mLoaded) return;
    mLoaded = true;  // before reading, so a file that fails is not read again
    TextTable::forEachEntry("Localization/EN/formating.xml", kTitle,
                            [this](const std::string& id, const platform::PlistValue& entry) { cacheEntry(id, entry); });
}

void FormattingCache::cacheEntry(const std::string& id, const platform::PlistValue& entry) {
    const std::int32_t kind = TextTable::kindOf(
        entry, id, kTitle,
        {{"ttf", TextFormatting::kTtf}, {"bmp", TextFormatting::kBmp}, {"image", TextFormatting::kImage}});
    if (kind == 0) return;
    const platform::PlistValue* font = entry.find("font");
    if (!font) {
        TextTable::report(kTitle, "font for %s not found", id.c_str());
        return;
    }
    const platform::PlistValue* size = entry.find("size");
    // An image passes without a size, so from here on the pointer may be null for that kind.
    if (!size && kind != TextFormatting::kImage) {
        TextTable::report(kTitle, "size for %s not found", id.c_str());
        return;
    }
    TextFormatting* formatting = createTextFormattingForID(id);
    formatting->setType(kind);
    formatting->setFont(font->text());
    // The kind test guards the null pointer. It also means a size given for an image is ignored,
    // so a newly made image entry keeps its initial 1.
    if (kind != TextFormatting::kImage) formatting->setSize(size->floatValue());
}

void FormattingCache::reset() {
    mEntries.clear();
    mLoaded = false;
}

}  // namespace yiv
