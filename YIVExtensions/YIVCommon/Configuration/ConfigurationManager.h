#pragma once

#include <cstdint>
#include <string>

#include "platform/io/SaxDelegate.h"

namespace yiv {

// The build's switches, read once at launch from the numbered configuration files
// "01config.xml", "02config.xml", ... of the resource set. Every start tag is judged on
// its own, wherever it stands; a setting that depends on a flag ("ads-sdk" on "ads",
// "splash-timeout" and "splash-path" on "splash") looks at the flag as it stands when its
// tag is read, and a later file overrides an earlier one. Also keeps the version text
// that the Java side hands in.
class ConfigurationManager : public platform::SaxDelegate {
public:
    static ConfigurationManager* sharedConfigurationManager();

    void startElement(void* ctx, const char* name, const char** attributes) override;
    void endElement(void* ctx, const char* name) override;
    void textHandler(void* ctx, const char* text, int length) override;
    ~ConfigurationManager() override;

    // Reads the files from 01 until the first one that is missing, empty or not
    // well-formed; what that one set before its error stays. False only when the XML
    // parser cannot be set up for UTF-8.
    bool parseConfigFile();

    bool enableAds() const { return mAdsEnabled; }
    // "MopUb" when no SDK was named; the default is then kept.
    const char* getAdSDK();
    bool enableSplashScreen() const { return mSplashEnabled; }
    bool enableGameLoadingScreen() const { return mLoadingScreenEnabled; }
    bool ifHandsetEnabled() const { return mHandsetEnabled; }
    std::int32_t splashTimeout() const { return mSplashTimeout; }
    // nullptr when no custom splash picture was configured.
    const char* getCustomSplashPath() const;

    void setVersionNumber(const char* text);
    const char* getVersionNumber() const { return mVersionNumber.c_str(); }

    // Back to the values at construction (for tests).
    void reset();

private:
    ConfigurationManager() = default;

    static ConfigurationManager sInstance;

    bool mAdsEnabled = false;
    bool mSplashEnabled = false;
    bool mLoadingScreenEnabled = true;
    std::int32_t mSplashTimeout = 3;
    bool mHandsetEnabled = false;
    std::string mCustomSplashPath;
    std::string mAdSDK;
    std::string mVersionNumber;
};

}  // namespace yiv
