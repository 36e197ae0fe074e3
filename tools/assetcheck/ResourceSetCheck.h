#pragma once

#include <map>
#include <string>

#include "Problems.h"
#include "RequiredNames.h"

namespace assetcheck {

// Checks one resource set of the asset folder in every language: the files the code opens
// by a fixed name exist and parse, the sheets, frames and animations the layouts and the
// code name are there, every text id resolves, tab files fit their layouts, the tuning
// passes the game's checks and the tracts load.
class ResourceSetCheck {
public:
    ResourceSetCheck(const std::string& assets, const std::string& set, const RequiredNames& required,
                     Problems& problems)
        : mAssets(assets), mSet(set), mRequired(required), mProblems(problems) {}

    void run();

private:
    void problem(const std::string& file, const std::string& message) { mProblems.add(mSet + "/" + file, message); }
    void checkFiles();
    void checkResourceConfig();
    void checkConfiguration();
    void checkLanguages(const std::map<std::string, std::string>& textIds);
    void checkTracts();

    std::string mAssets, mSet;
    const RequiredNames& mRequired;
    Problems& mProblems;
};

}  // namespace assetcheck
