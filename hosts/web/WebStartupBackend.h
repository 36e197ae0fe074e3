#pragma once

#include "YIVExtensions/YIVCommon/Bridges/StartupBackend.h"

// The page's start-up data and stored integers, as the Java activity gives them: the
// start-up data is the build's version and whether the page is shown, handed to the
// activity's natives; stored integers live in the browser's local storage, so they survive
// a reload (web/bridges.js).
class WebStartupBackend : public StartupBackend {
public:
    void GetConfigurationData() override;
    void setInt(const char* key, int value) override;
    int getInt(const char* key, int defaultValue) override;
};
