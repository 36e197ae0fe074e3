#include "TextTables.h"

#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/FontMetrics.h"

namespace assetcheck {

using platform::PlistValue;

namespace {

const char* const kData = "Localization/Text/EN/data.xml";
const char* const kFormatting = "Localization/EN/formating.xml";
const char* const kStrings = "Localization/EN/string.xml";

}  // namespace

TextTables::TextTables(const std::string& set, const std::string& language, SheetFrames& sheets, Problems& problems)
    : mSet(set), mLanguage(language), mSheets(sheets), mProblems(problems) {
    readData();
    readFormatting();
    readStrings();
}

std::string TextTables::label(const std::string& file) const {
    std::string path = file;
    path.replace(path.find("/EN/"), 4, "/" + mLanguage + "/");
    return mSet + "/" + path;
}

void TextTables::readData() {
    PlistValue root = platform::PropertyList::readFile(kData);
    if (!root.isDictionary()) return mProblems.add(label(kData), "missing or not a property list dictionary");
    for (std::size_t i = 0; i < root.size(); ++i) {
        const std::string& id = root.keyAt(i);
        const PlistValue& entry = root.at(i);
        const std::string type = entry["type"].text();
        if (id.empty()) mProblems.add(label(kData), "an entry has an empty id");
        else if (type != "text" && type != "file") mProblems.add(label(kData), "\"" + id + "\": type must be text or file");
        else if (!entry.find("resource")) mProblems.add(label(kData), "\"" + id + "\": no \"resource\"");
        else mData[id] = {type, entry["resource"].text(), "", 1};
    }
}

void TextTables::readFormatting() {
    PlistValue root = platform::PropertyList::readFile(kFormatting);
    if (!root.isDictionary()) return mProblems.add(label(kFormatting), "missing or not a property list dictionary");
    for (std::size_t i = 0; i < root.size(); ++i) {
        const std::string& id = root.keyAt(i);
        const PlistValue& entry = root.at(i);
        const std::string type = entry["type"].text();
        if (id.empty()) mProblems.add(label(kFormatting), "an entry has an empty id");
        else if (type != "ttf" && type != "bmp" && type != "image")
            mProblems.add(label(kFormatting), "\"" + id + "\": type must be ttf, bmp or image");
        else if (!entry.find("font")) mProblems.add(label(kFormatting), "\"" + id + "\": no \"font\"");
        else if (type != "image" && !entry.find("size")) mProblems.add(label(kFormatting), "\"" + id + "\": no \"size\"");
        else mFormatting[id] = {type, "", entry["font"].text(), type == "image" ? 1.0f : entry["size"].floatValue()};
    }
}

void TextTables::readStrings() {
    PlistValue root = platform::PropertyList::readFile(kStrings);
    if (!root.isDictionary()) return mProblems.add(label(kStrings), "missing or not a property list dictionary");
    for (std::size_t i = 0; i < root.size(); ++i) {
        const std::string& id = root.keyAt(i);
        const PlistValue& entry = root.at(i);
        const std::string data = entry["data-id"].text(), format = entry["formating-id"].text();
        if (id.empty()) mProblems.add(label(kStrings), "an entry has an empty id");
        else if (!mData.count(data)) mProblems.add(label(kStrings), "\"" + id + "\": data-id \"" + data + "\" names no data entry");
        else if (!mFormatting.count(format))
            mProblems.add(label(kStrings), "\"" + id + "\": formating-id \"" + format + "\" names no formatting entry");
        else mStrings[id] = {data, format};
    }
}

void TextTables::checkDrawable(const std::string& id, const Entry& data, const Entry& format, const std::string& file) {
    const std::string what = "text \"" + id + "\" (formatting \"" + format.font + "\")";
    if (data.type == "text" && format.type == "ttf") {
        if (!platform::FontMetrics::shared().hasFace(format.font, format.size))
            mProblems.add(label(kFormatting), what + ": no installed system font of that family");
    } else if (data.type == "text" && format.type == "bmp") {
        if (!platform::BitmapFont::fontForFile(format.font)) mProblems.add(label(kFormatting), what + ": bitmap font does not load");
    } else if (data.type == "file" && format.type == "bmp") {
        std::size_t split = format.font.find(';');
        if (split == std::string::npos) {
            if (!platform::FileUtils::shared().isFileExist(format.font)) mProblems.add(label(kFormatting), what + ": picture is missing");
        } else if (!mSheets.holds({format.font.substr(0, split)}, format.font.substr(split + 1), file)) {
            mProblems.add(label(kFormatting), what + ": frame is not in that sheet");
        }
    } else {
        mProblems.add(label(kStrings), "text \"" + id + "\": a " + data.type + " entry cannot be drawn with a " +
                                           format.type + " formatting");
    }
}

void TextTables::resolve(const std::map<std::string, std::string>& textIds) {
    for (const auto& [id, user] : textIds) {
        auto text = mStrings.find(id);
        if (text == mStrings.end()) {
            mProblems.add(mSet + "/" + user, "text id \"" + id + "\" has no usable entry in " + label(kStrings));
            continue;
        }
        checkDrawable(id, mData[text->second.data], mFormatting[text->second.formatting], user);
    }
}

}  // namespace assetcheck
