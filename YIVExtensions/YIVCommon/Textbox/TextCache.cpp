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
    DataCache* dataCache = DataCache::sharedDataCache();
    FormattingCache* formattingCache = FormattingCache::sharedFormattingCache();
    dataCache->CacheDataFromFile();
    formattingCache->CacheTextFormattingFromFile();

    const platform::PlistValue root = TextTable::read("Localization/EN/string.xml");
    for (std::size_t i = 0; i < root.size(); ++i) {
        const std::string& id = root.keyAt(i);
        const platform::PlistValue& entry = root.at(i);
        if (id.empty()) {
            TextTable::report(kTitle, "Invalid id in string.xml");
            continue;
        }
        const platform::PlistValue* dataId = entry.find("data-id");
        Data* data = dataId ? dataCache->searchDataForID(dataId->text()) : nullptr;
        if (!data) continue;

        TextFormatting* formatting = nullptr;
        if (const platform::PlistValue* formattingId = entry.find("formating-id")) {
            formatting = formattingCache->searchTextFormattingForID(formattingId->text());
            if (!formatting)
                TextTable::report(kTitle, "formating-id %s for  %s not found", formattingId->text().c_str(),
                                  id.c_str());
        } else if (data->getType() == Data::kText || data->getType() == Data::kFile) {
            TextTable::report(kTitle, "formating-id for  %s not found", id.c_str());
            continue;
        }

        Text* text = createTextForID(id);
        text->setData(data);
        text->setFormatting(formatting);
        text->setDimension(entry["dimension-id"].text());
    }
}

void TextCache::reset() {
    mEntries.clear();
    mLoaded = false;
    DataCache::sharedDataCache()->reset();
    FormattingCache::sharedFormattingCache()->reset();
}

}  // namespace yiv
