#pragma once

#include <string>

#include "Problems.h"

namespace assetcheck {

// The tuning file and the position file read by the game's own readers: every line they
// log about a file (a check that stops the reading, a value cut to 16 bits, missing or
// short colour lines) is a problem of that file, and so is a cycle of more backgrounds
// than there are colour lines. Returns the lives a run starts with.
class TuningFiles {
public:
    static int check(const std::string& set, Problems& problems);
};

}  // namespace assetcheck
