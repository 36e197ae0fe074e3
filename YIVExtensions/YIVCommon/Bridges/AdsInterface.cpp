/*
 * Guards the advertisement bridge with a single flag: registerAds picks the SDK by name and sets
 * the flag, and the other calls are passed on only once it is set. A call made before registration
 * is dropped, not queued, so registration has to come first.
 */
#include "YIVExtensions/YIVCommon/Bridges/AdsInterface.h"

#include <cstring>

#include "YIVExtensions/YIVCommon/Bridges/JavaClasses.h"
#include "YIVExtensions/YIVCommon/Bridges/YivIntegratedAds.h"
#include "platform/base/Log.h"

using platform::Log;
using AdsBridge = YIVIntegratedAds::YivIntegratedAds;

namespace {

constexpr const char* kTag = java_classes::kIntegratedAdsTag;

// The bridge takes unsigned values, so callers should pass none below 0: a negative one wraps, -1
// becoming 4294967295 with 32-bit integers.
unsigned side(int value) { return static_cast<unsigned>(value); }

}  // namespace

AdsInterface AdsInterface::sInstance;

AdsInterface* AdsInterface::sharedAdsInterface() { return &sInstance; }

void AdsInterface::registerAds(const char* sdk) {
    // A null name is treated as an empty one, which ends in the unknown-SDK branch and still
    // registers.
    const char* name = sdk ? sdk : "";
    Log::debug(kTag, "Register Ads of %s ", name);
    if (mRegistered) return;
    if (std::strcmp(name, "MopUb") == 0) {
        Log::debug(kTag, "Ads Registered of MopUb");
        AdsBridge::adsEngine()->initAds(0);
    } else if (std::strcmp(name, "AdMob") == 0) {
        Log::debug(kTag, "Ads Registered of admob");
        AdsBridge::adsEngine()->initAds(1);
    } else {
        Log::debug(kTag, "Unknown advertisement SDK \"%s\": no SDK initialised (known: MopUb, AdMob)", name);
    }
    mRegistered = true;
}

void AdsInterface::showBannerAds(int x, int y, int width, int height, const char* adUnit) {
    if (mRegistered) AdsBridge::adsEngine()->showBannerAds(side(x), side(y), side(width), side(height), adUnit);
}

void AdsInterface::SetAdsPosition(int x, int y, int width, int height) {
    if (mRegistered) AdsBridge::adsEngine()->SetAdsPosition(side(x), side(y), side(width), side(height));
}

void AdsInterface::showInterstitialAds(const char* adUnit) {
    if (mRegistered) AdsBridge::adsEngine()->showInterstitialAds(adUnit);
}

void AdsInterface::removeAds() {
    if (mRegistered) AdsBridge::adsEngine()->removeAds();
}

void AdsInterface::SetAdsVisibility(bool visible) {
    if (mRegistered) AdsBridge::adsEngine()->SetAdsVisibility(visible);
}

void AdsInterface::unRegisterAds() {
    // The flag stays set, so a later registerAds returns early and does not initialise an SDK
    // again.
    if (mRegistered) AdsBridge::adsEngine()->disableAds();
}
