#pragma once

#include <set>
#include <string>
#include <vector>

#include "AnimationFiles.h"
#include "Problems.h"
#include "SheetFrames.h"

namespace assetcheck {

// One layout checked as the layout loader builds it: its entries numbered 1 to N with a
// known type, every frame it names (buttons with their "_h" and "_d" partners, icons,
// sprites, scroll contents) in the sheets it lists or that the code adds before it, its
// animation files loading, and no entry without the key it is registered under.
class LayoutFile {
public:
    LayoutFile(const std::string& set, const std::string& file, SheetFrames& sheets, AnimationFiles& animations,
               Problems& problems)
        : mSet(set), mFile(file), mSheets(sheets), mAnimations(animations), mProblems(problems) {}

    // Reads and checks the layout; `preloaded` are the sheets the code adds before it.
    void check(const std::vector<std::string>& preloaded);

    // What the layout registers (button selectors, other names, placeholder names).
    const std::set<std::string>& names() const { return mNames; }
    const std::set<std::string>& buttons() const { return mButtons; }
    // The text ids of its text boxes.
    const std::set<std::string>& textIds() const { return mTextIds; }

private:
    void problem(const std::string& message) { mProblems.add(mSet + "/" + mFile, message); }
    void checkFrame(const std::string& frame, const std::string& what);

    std::string mSet, mFile;
    SheetFrames& mSheets;
    AnimationFiles& mAnimations;
    Problems& mProblems;
    std::vector<std::string> mSheetList;
    std::set<std::string> mNames, mButtons, mTextIds;
};

}  // namespace assetcheck
