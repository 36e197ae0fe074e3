#pragma once

#include <set>
#include <string>

#include "Problems.h"

namespace assetcheck {

// One tab file checked against the buttons of its layout: it names only those buttons and
// every one of them, their own numbers are unique and not 0, every neighbour number names
// a button, following one direction from any button never comes back to it (no ring), and
// the default focus is one of the buttons.
class TabFileCheck {
public:
    static void check(const std::string& set, const std::string& file, const std::set<std::string>& buttons,
                      Problems& problems);
};

}  // namespace assetcheck
