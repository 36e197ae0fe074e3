#pragma once

#include <map>
#include <string>
#include <vector>

#include "Problems.h"
#include "SheetFrames.h"

namespace assetcheck {

// The animation files of one resource set, read as the screen base reads them: the
// sheets they list load, they declare a name, their frames are numbered 1 to N and each
// shows a frame of their sheets for a positive time.
class AnimationFiles {
public:
    struct Animation {
        std::string file;
        std::vector<std::string> sheets;
        std::vector<std::string> frames;
    };

    AnimationFiles(const std::string& set, SheetFrames& sheets, Problems& problems)
        : mSet(set), mSheets(sheets), mProblems(problems) {}

    // Checks a file (once); false when it yields no animation.
    bool check(const std::string& file, const std::string& user);
    // The animation declared under `name` by a checked file, or nullptr.
    const Animation* named(const std::string& name) const;

private:
    std::string mSet;
    SheetFrames& mSheets;
    Problems& mProblems;
    std::map<std::string, bool> mChecked;
    std::map<std::string, Animation> mByName;
};

}  // namespace assetcheck
