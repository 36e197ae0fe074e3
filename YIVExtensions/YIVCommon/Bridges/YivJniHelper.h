#pragma once

namespace YivJniHelper {

// The start-up bridge: the Java side's start-up data and its stored integers, through the
// start-up seam (the Java class GameActivity, or the desktop stand-in). Created on first
// use; holds nothing.
class YivJniHelper {
public:
    static YivJniHelper* startupEngine();
    virtual ~YivJniHelper() = default;

    void GetConfigurationData();
    void setIntData(const char* key, int value);
    int getIntData(const char* key, int defaultValue);

private:
    YivJniHelper() = default;
};

}  // namespace YivJniHelper
