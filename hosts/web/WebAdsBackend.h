#pragma once

#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"

// Advertisements on the page, as the desktop Java side shows them: labelled placeholder
// boxes over the canvas at the banner's rectangle (canvas pixels), and an interstitial
// that covers the page until it is closed; its close, or its failure when the page
// cannot show it, is reported back as the Java side reports it (web/bridges.js).
class WebAdsBackend : public AdsBackend {
public:
    void initAds(unsigned sdk) override;
    void showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) override;
    void SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height) override;
    void showInterstitialAds() override;
    void SetAdsVisibility(bool visible) override;
    void removeAds() override;
    void disableAds() override;
};
