#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/io/FileUtils.h"
#include "platform/io/SaxParser.h"

namespace yiv {
namespace {

// The value of the first attribute called `name`, or nullptr.
const char* attribute(const char** attributes, const char* name) {
    if (!attributes) return nullptr;
    for (const char** pair = attributes; pair[0] && pair[1]; pair += 2)
        if (std::strcmp(pair[0], name) == 0) return pair[1];
    return nullptr;
}

bool is(const char* value, const char* expected) { return value && std::strcmp(value, expected) == 0; }

// Sets `flag` for "on" and clears it for "off"; any other value leaves it.
void applySwitch(const char* value, bool& flag) {
    if (is(value, "on")) flag = true;
    else if (is(value, "off")) flag = false;
}

// A decimal number as the standard conversion reads it (leading blanks, sign, digits; 0
// without digits), held to the 32-bit range instead of overflowing.
std::int32_t toSeconds(const char* text) {
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

}  // namespace

ConfigurationManager ConfigurationManager::sInstance;

ConfigurationManager* ConfigurationManager::sharedConfigurationManager() { return &sInstance; }

ConfigurationManager::~ConfigurationManager() = default;

void ConfigurationManager::startElement(void*, const char* name, const char** attributes) {
    if (!name) return;
    if (is(name, "ads")) {
        applySwitch(attribute(attributes, "support"), mAdsEnabled);
    } else if (is(name, "ads-sdk")) {
        const char* sdk = attribute(attributes, "name");
        if (mAdsEnabled && sdk) mAdSDK = sdk;
    } else if (is(name, "splash")) {
        applySwitch(attribute(attributes, "support"), mSplashEnabled);
    } else if (is(name, "splash-timeout")) {
        const char* timeout = attribute(attributes, "timeout");
        if (mSplashEnabled && timeout) mSplashTimeout = toSeconds(timeout);
    } else if (is(name, "splash-path")) {
        const char* path = attribute(attributes, "path");
        if (mSplashEnabled && path) mCustomSplashPath = path;
    } else if (is(name, "handset")) {
        // Only switched on: a build for handsets stays one whatever a later file says.
        if (is(attribute(attributes, "support"), "on")) mHandsetEnabled = true;
    }
}

void ConfigurationManager::endElement(void*, const char*) {}

void ConfigurationManager::textHandler(void*, const char*, int) {}

bool ConfigurationManager::parseConfigFile() {
    platform::SaxParser parser;
    if (!parser.init("UTF-8")) return false;
    parser.setDelegator(this);

    // The files run out at some number: that missing file is no error to show the user.
    platform::FileUtils& files = platform::FileUtils::shared();
    files.setPopupNotify(false);
    char fileName[32];
    for (int number = 1;; ++number) {
        std::snprintf(fileName, sizeof fileName, "%02dconfig.xml", number);
        if (!parser.parse(fileName)) break;
    }
    files.setPopupNotify(true);
    return true;
}

const char* ConfigurationManager::getAdSDK() {
    if (mAdSDK.empty()) mAdSDK = "MopUb";
    return mAdSDK.c_str();
}

const char* ConfigurationManager::getCustomSplashPath() const {
    return mCustomSplashPath.empty() ? nullptr : mCustomSplashPath.c_str();
}

void ConfigurationManager::setVersionNumber(const char* text) { mVersionNumber = text ? text : ""; }

void ConfigurationManager::reset() { *this = ConfigurationManager(); }

}  // namespace yiv
