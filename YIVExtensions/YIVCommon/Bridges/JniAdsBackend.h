/*
 * Offers the advertisement calls both as free functions and as a backend object whose overrides
 * only forward to them, so the object holds no state. None returns a result: when Java cannot be
 * reached or throws, the failure is logged and the caller goes on.
 */
#pragma once

#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"

// The advertisement calls of the Java class YivIntegratedAds, one static method each.
void initAdsJNI(unsigned sdk);
// adUnit is needed only during the call, as its text is copied into a Java string.
void showBannerAdsJNI(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit);
void SetAdsPositionJNI(unsigned x, unsigned y, unsigned width, unsigned height);
void showInterstitialAdsJNI();
void SetAdsVisibilityJNI(bool visible);
void removeAdsJNI();
void disableAdsJNI();

// The advertisement seam over the Java side.
class JniAdsBackend : public AdsBackend {
public:
    void initAds(unsigned sdk) override { initAdsJNI(sdk); }
    void showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) override {
        showBannerAdsJNI(x, y, width, height, adUnit);
    }
    void SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height) override {
        SetAdsPositionJNI(x, y, width, height);
    }
    void showInterstitialAds() override { showInterstitialAdsJNI(); }
    void SetAdsVisibility(bool visible) override { SetAdsVisibilityJNI(visible); }
    void removeAds() override { removeAdsJNI(); }
    void disableAds() override { disableAdsJNI(); }
};
