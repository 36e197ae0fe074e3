#pragma once

#include <map>
#include <string>

#include "Problems.h"
#include "SheetFrames.h"

namespace assetcheck {

// The three text tables of one language, read as the text caches read them: every entry
// that the caches would report or leave out is a problem; then every text id the layouts
// use must resolve to words and a way of drawing them that the text box can show: a
// system font that is installed, a bitmap font that loads, a picture that exists.
class TextTables {
public:
    TextTables(const std::string& set, const std::string& language, SheetFrames& sheets, Problems& problems);

    // Text ids with the layout that uses each.
    void resolve(const std::map<std::string, std::string>& textIds);

private:
    struct Entry {
        std::string type, text, font;
        float size = 1;
    };
    struct Text {
        std::string data, formatting;
    };

    void readData();
    void readFormatting();
    void readStrings();
    std::string label(const std::string& file) const;
    void checkDrawable(const std::string& id, const Entry& data, const Entry& format, const std::string& file);

    std::string mSet, mLanguage;
    SheetFrames& mSheets;
    Problems& mProblems;
    std::map<std::string, Entry> mData, mFormatting;
    std::map<std::string, Text> mStrings;
};

}  // namespace assetcheck
