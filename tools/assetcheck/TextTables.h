#pragma once

#include <map>
#include <string>

#include "Problems.h"
#include "SheetFrames.h"

namespace assetcheck {

// The three text tables of one language, loaded by the framework's own text caches: every
// entry they report in a message box is a problem of its table. Then every text id the
// layouts use must resolve to words and a way of drawing them that the text box can show:
// an installed system font, a bitmap font that loads, a picture that exists.
class TextTables {
public:
    TextTables(const std::string& set, const std::string& language, SheetFrames& sheets, Problems& problems)
        : mSet(set), mLanguage(language), mSheets(sheets), mProblems(problems) {}

    // Text ids with the layout that uses each.
    void resolve(const std::map<std::string, std::string>& textIds);

private:
    std::string label(std::string file) const;

    std::string mSet, mLanguage;
    SheetFrames& mSheets;
    Problems& mProblems;
};

}  // namespace assetcheck
