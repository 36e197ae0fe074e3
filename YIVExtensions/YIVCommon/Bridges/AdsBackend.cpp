#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"

#include <utility>

#include "YIVExtensions/YIVCommon/Bridges/BackendChoice.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopAdsBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/JniAdsBackend.h"

namespace {

AdsBackend* gInstalled = nullptr;
AdsBackend::AdFailureHandler gAdFailure = nullptr;

}  // namespace

AdsBackend& AdsBackend::current() {
    static JniAdsBackend java;
    static DesktopAdsBackend desktop;
    return chooseBackend<AdsBackend>(gInstalled, java, desktop);
}

AdsBackend* AdsBackend::install(AdsBackend* backend) { return std::exchange(gInstalled, backend); }

void AdsBackend::setAdFailureHandler(AdFailureHandler handler) { gAdFailure = handler; }

AdsBackend::AdFailureHandler AdsBackend::adFailureHandler() { return gAdFailure; }
