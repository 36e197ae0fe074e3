/*
 * Prints each problem and flushes at once, so lines already reported survive a later crash.
 */
#include "Problems.h"

#include <cstdio>

namespace assetcheck {

void Problems::add(const std::string& file, const std::string& message) {
    std::printf("%s: %s\n", file.c_str(), message.c_str());
    std::fflush(stdout);
    ++mCount;
}

}  // namespace assetcheck
