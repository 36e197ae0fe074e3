#include "YIVExtensions/YIVCommon/Textbox/FormattingCache.h"

#include "YIVExtensions/YIVCommon/Textbox/TextTable.h"

namespace yiv {
namespace {

constexpr const char* kTitle = "YIVExtensions/YIVCommon/Textbox/FormattingCache";

// The kind code of a "type" text; 0 for one the table does not know.
std::int32_t kindOf(const std::string& type) {
    if (type == "ttf") return TextFormatting::kTtf;
    if (type == "bmp") return TextFormatting::kBmp;
    if (type == "image") return TextFormatting::kImage;
    return 0;
}

}  // namespace

FormattingCache* FormattingCache::sharedFormattingCache() {
    static FormattingCache instance;
    return &instance;
}

void FormattingCache::CacheTextFormattingFromFile() {
    if (mLoaded) return;
    mLoaded = true;  // before reading, so a file that fails is not read again
    const platform::PlistValue root = TextTable::read("Localization/EN/formating.xml");
    for (std::size_t i = 0; i < root.size(); ++i) {
        const std::string& id = root.keyAt(i);
        const platform::PlistValue& entry = root.at(i);
        if (id.empty()) {
            TextTable::report(kTitle, "Invalid id in formating.xml");
            continue;
        }
        const platform::PlistValue* type = entry.find("type");
        if (!type) {
            TextTable::report(kTitle, "type for %s not found", id.c_str());
            continue;
        }
        const std::int32_t kind = kindOf(type->text());
        if (kind == 0) {
            TextTable::report(kTitle, "unknown type %s for %s", type->text().c_str(), id.c_str());
            continue;
        }
        const platform::PlistValue* font = entry.find("font");
        if (!font) {
            TextTable::report(kTitle, "font for %s not found", id.c_str());
            continue;
        }
        const platform::PlistValue* size = entry.find("size");
        if (!size && kind != TextFormatting::kImage) {
            TextTable::report(kTitle, "size for %s not found", id.c_str());
            continue;
        }
        TextFormatting* formatting = createTextFormattingForID(id);
        formatting->setType(kind);
        formatting->setFont(font->text());
        if (kind != TextFormatting::kImage) formatting->setSize(size->floatValue());
    }
}

void FormattingCache::reset() {
    mEntries.clear();
    mLoaded = false;
}

}  // namespace yiv
