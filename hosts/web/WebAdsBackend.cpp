/*
 * Passes every advertisement call straight on to a function the page supplies; the class keeps no
 * state between calls.
 */
#include "hosts/web/WebAdsBackend.h"

extern "C" {
// C linkage keeps these names unmangled, so whatever defines them must match them exactly.
void zukdax_page_ads_init(unsigned sdk);
void zukdax_page_ads_banner(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit);
void zukdax_page_ads_move(unsigned x, unsigned y, unsigned width, unsigned height);
void zukdax_page_ads_interstitial();
void zukdax_page_ads_visible(bool visible);
void zukdax_page_ads_remove();
void zukdax_page_ads_disable();
}

void WebAdsBackend::initAds(unsigned sdk) { zukdax_page_ads_init(sdk); }

// A null ad unit goes on as an empty string, so the page's side can read it without a check; the
// rectangle passes unchanged.
void WebAdsBackend::showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) {
    zukdax_page_ads_banner(x, y, width, height, adUnit ? adUnit : "");
}

void WebAdsBackend::SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height) {
    zukdax_page_ads_move(x, y, width, height);
}

void WebAdsBackend::showInterstitialAds() { zukdax_page_ads_interstitial(); }

void WebAdsBackend::SetAdsVisibility(bool visible) { zukdax_page_ads_visible(visible); }

void WebAdsBackend::removeAds() { zukdax_page_ads_remove(); }

void WebAdsBackend::disableAds() { zukdax_page_ads_disable(); }
