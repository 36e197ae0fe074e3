/*
 * Stands in for the Java side by logging the advertisement calls under the bridge's tag. It keeps
 * no state; the one call with a further effect is showInterstitialAds, which hands the failure
 * handler to the next frame so that a waiting screen can move on.
 */
#include "YIVExtensions/YIVCommon/Bridges/DesktopAdsBackend.h"

#include "YIVExtensions/YIVCommon/Bridges/JavaClasses.h"
#include "YIVExtensions/YIVCommon/Bridges/NextFrame.h"
#include "platform/base/Log.h"

using platform::Log;

namespace {

constexpr const char* kTag = java_classes::kIntegratedAdsTag;

}  // namespace

void DesktopAdsBackend::initAds(unsigned sdk) {
    Log::debug(kTag, "Desktop advertisements: SDK %u initialised (nothing is shown)", sdk);
}

void DesktopAdsBackend::showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) {
    // A null pointer must not reach %s, so a missing unit is logged as an empty string.
    Log::debug(kTag, "Desktop advertisements: banner %s at %u,%u size %ux%u", adUnit ? adUnit : "", x, y, width,
               height);
}

void DesktopAdsBackend::SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height) {
    Log::debug(kTag, "Desktop advertisements: banner moved to %u,%u size %ux%u", x, y, width, height);
}

void DesktopAdsBackend::showInterstitialAds() {
    Log::debug(kTag, "Desktop advertisements: no interstitial without a network; reported as failed");
    // The handler is read now, not at the next frame, so one set in between does not receive this
    // report. The delay lets the caller finish its own step first, such as the splash screen
    // starting its time-out.
    runAtNextFrame(adFailureHandler());
}

void DesktopAdsBackend::SetAdsVisibility(bool visible) {
    Log::debug(kTag, "Desktop advertisements: banner %s", visible ? "shown" : "hidden");
}

void DesktopAdsBackend::removeAds() { Log::debug(kTag, "Desktop advertisements: banner removed"); }

void DesktopAdsBackend::disableAds() { Log::debug(kTag, "Desktop advertisements: stopped"); }
