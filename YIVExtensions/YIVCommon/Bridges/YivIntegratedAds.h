#pragma once

namespace YIVIntegratedAds {

// The advertisement bridge: each call goes to the advertisement seam (the Java class
// YivIntegratedAds, or the desktop stand-in). Created on first use; holds nothing.
class YivIntegratedAds {
public:
    static YivIntegratedAds* adsEngine();
    virtual ~YivIntegratedAds() = default;

    void initAds(unsigned sdk);
    void showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit);
    void SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height);
    // The identifier is not passed on: the Java side uses its own interstitial unit.
    void showInterstitialAds(const char* adUnit);
    void SetAdsVisibility(bool visible);
    void removeAds();
    void disableAds();

private:
    YivIntegratedAds() = default;
};

}  // namespace YIVIntegratedAds
