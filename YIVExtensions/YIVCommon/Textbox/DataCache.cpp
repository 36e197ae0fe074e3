#include "YIVExtensions/YIVCommon/Textbox/DataCache.h"

#include "YIVExtensions/YIVCommon/Textbox/TextTable.h"

namespace yiv {
namespace {

constexpr const char* kTitle = "YIVExtensions/YIVCommon/Textbox/DataCache";

// The kind code of a "type" text; 0 for one the table does not know.
std::int32_t kindOf(const std::string& type) {
    if (type == "text") return Data::kText;
    if (type == "file") return Data::kFile;
    return 0;
}

}  // namespace

DataCache* DataCache::sharedDataCache() {
    static DataCache instance;
    return &instance;
}

void DataCache::CacheDataFromFile() {
    if (mLoaded) return;
    mLoaded = true;  // before reading, so a file that fails is not read again
    const platform::PlistValue root = TextTable::read("Localization/Text/EN/data.xml");
    for (std::size_t i = 0; i < root.size(); ++i) {
        const std::string& id = root.keyAt(i);
        const platform::PlistValue& entry = root.at(i);
        if (id.empty()) {
            TextTable::report(kTitle, "Invalid id in data.xml");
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
        const platform::PlistValue* resource = entry.find("resource");
        if (!resource) {
            TextTable::report(kTitle, "text for %s not found", id.c_str());
            continue;
        }
        Data* data = createDataForID(id);
        data->setType(kind);
        data->setResource(resource->text());
    }
}

void DataCache::reset() {
    mEntries.clear();
    mLoaded = false;
}

}  // namespace yiv
