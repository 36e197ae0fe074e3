#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Problems.h"

namespace assetcheck {

// The frames of each sprite sheet of one resource set, as the platform's sprite-frame
// cache loads them (picture decoded, every rectangle inside it). A sheet that does not
// load is reported once and has no frames.
class SheetFrames {
public:
    SheetFrames(const std::string& set, Problems& problems) : mSet(set), mProblems(problems) {}

    // The frames of a sheet; `user` names the file that lists the sheet, for the report.
    const std::set<std::string>& frames(const std::string& sheet, const std::string& user);
    // True when one of the sheets holds the frame.
    bool holds(const std::vector<std::string>& sheets, const std::string& frame, const std::string& user);
    // Every sheet loaded so far.
    std::vector<std::string> loaded() const;

private:
    std::string mSet;
    Problems& mProblems;
    std::map<std::string, std::set<std::string>> mSheets;
};

// The frame a sprite name shows: the name without a mirror suffix "_fliph" or "_flipv".
std::string frameOfSpriteName(const std::string& spriteName);

}  // namespace assetcheck
