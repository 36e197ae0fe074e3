#pragma once

#include <string>

namespace assetcheck {

// The problems found, each printed at once as one line "file: what is wrong", the file
// named relative to the asset folder.
class Problems {
public:
    void add(const std::string& file, const std::string& message);
    int count() const { return mCount; }

private:
    int mCount = 0;
};

}  // namespace assetcheck
