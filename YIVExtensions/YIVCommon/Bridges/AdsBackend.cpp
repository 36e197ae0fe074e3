/*
 * Keeps the two process-wide choices of the advertisement bridge: the backend in use, delegated to
 * BackendSeam, and the failure handler.
 */
#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"

#include "YIVExtensions/YIVCommon/Bridges/BackendSeam.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopAdsBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/JniAdsBackend.h"

namespace {

using Seam = BackendSeam<AdsBackend, JniAdsBackend, DesktopAdsBackend>;
// One handler for all backends; setting a new one replaces the last.
AdsBackend::AdFailureHandler gAdFailure = nullptr;

}  // namespace

AdsBackend& AdsBackend::current() { return Seam::current(); }

AdsBackend* AdsBackend::install(AdsBackend* backend) { return Seam::install(backend); }

void AdsBackend::setAdFailureHandler(AdFailureHandler handler) { gAdFailure = handler; }

AdsBackend::AdFailureHandler AdsBackend::adFailureHandler() { return gAdFailure; }
