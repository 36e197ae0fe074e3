#pragma once

#include <string>

#include "Problems.h"

namespace assetcheck {

// The tuning file and the position file read in the game world's order with the settings
// reader: an entry that must be greater than 0 and is not stops the world's reading there
// and is reported; so are values a run cannot be played with ("NumbersofBg" above "MaxBg",
// a colour line without six numbers). Returns the number of lives, 0 when unknown.
class TuningFiles {
public:
    static int check(const std::string& set, Problems& problems);
};

}  // namespace assetcheck
