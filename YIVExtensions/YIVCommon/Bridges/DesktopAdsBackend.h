#pragma once

#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"

// Advertisements where no Java side runs: there is no advertisement network, so every call
// is written to the debug log and nothing is shown; an interstitial fails at once, which
// is reported at the next frame.
class DesktopAdsBackend : public AdsBackend {
public:
    void initAds(unsigned sdk) override;
    void showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) override;
    void SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height) override;
    void showInterstitialAds() override;
    void SetAdsVisibility(bool visible) override;
    void removeAds() override;
    void disableAds() override;
};
