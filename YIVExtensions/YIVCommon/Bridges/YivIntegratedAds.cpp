/*
 * Forwards advertisement requests to whichever backend is current at the moment of the call, so a
 * backend installed later takes effect at the next request.
 */
#include "YIVExtensions/YIVCommon/Bridges/YivIntegratedAds.h"

#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"

namespace YIVIntegratedAds {

YivIntegratedAds* YivIntegratedAds::adsEngine() {
    // Built once, even when threads race to the first call, and never deleted, so the pointer
    // stays usable during static destruction.
    static YivIntegratedAds* sEngine = new YivIntegratedAds();
    return sEngine;
}

void YivIntegratedAds::initAds(unsigned sdk) { AdsBackend::current().initAds(sdk); }

void YivIntegratedAds::showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) {
    AdsBackend::current().showBannerAds(x, y, width, height, adUnit);
}

void YivIntegratedAds::SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height) {
    AdsBackend::current().SetAdsPosition(x, y, width, height);
}

// The parameter is unnamed because its value is dropped, so null is accepted.
void YivIntegratedAds::showInterstitialAds(const char*) { AdsBackend::current().showInterstitialAds(); }

void YivIntegratedAds::SetAdsVisibility(bool visible) { AdsBackend::current().SetAdsVisibility(visible); }

void YivIntegratedAds::removeAds() { AdsBackend::current().removeAds(); }

void YivIntegratedAds::disableAds() { AdsBackend::current().disableAds(); }

}  // namespace YIVIntegratedAds
