/*
 * Takes the place of the four bridge backends and turns each call into a line of text in one
 * shared list, which keeps the order across bridges. Most calls do nothing more. The integer store
 * and the folder listing also answer, so code that depends on a reply can carry on.
 */
#include "support/RecordingBridges.h"

#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"

namespace support {
namespace {

std::string text(const char* value) { return value ? value : "(null)"; }

std::string rectangle(long x, long y, long width, long height) {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) + "," + std::to_string(height);
}

}  // namespace

RecordingBridges::RecordingBridges() {
    AdsBackend::install(this);
    StartupBackend::install(this);
    UtilBackend::install(this);
    WebViewBackend::install(this);
}

// Clears the slots instead of restoring earlier backends, so recorders must not overlap: the first
// one destroyed would uninstall the other.
RecordingBridges::~RecordingBridges() {
    AdsBackend::install(nullptr);
    StartupBackend::install(nullptr);
    UtilBackend::install(nullptr);
    WebViewBackend::install(nullptr);
}

void RecordingBridges::initAds(unsigned sdk) { note("initAds(" + std::to_string(sdk) + ")"); }

void RecordingBridges::showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) {
    note("showBannerAds(" + rectangle(x, y, width, height) + "," + text(adUnit) + ")");
}

void RecordingBridges::SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height) {
    note("SetAdsPosition(" + rectangle(x, y, width, height) + ")");
}

void RecordingBridges::showInterstitialAds() { note("showInterstitialAds()"); }

void RecordingBridges::SetAdsVisibility(bool visible) {
    note(std::string("SetAdsVisibility(") + (visible ? "true" : "false") + ")");
}

void RecordingBridges::removeAds() { note("removeAds()"); }

void RecordingBridges::disableAds() { note("disableAds()"); }

void RecordingBridges::GetConfigurationData() { note("GetConfigurationData()"); }

void RecordingBridges::setInt(const char* key, int value) {
    note("setInt(" + text(key) + "," + std::to_string(value) + ")");
    mStored[text(key)] = value;
}

// The line holds the default, not the result: after setInt("best", 5), getInt("best", 0) logs
// "getInt(best,0)" and returns 5. A missing key returns the default without storing it. clear()
// empties only the list, so stored values survive it.
int RecordingBridges::getInt(const char* key, int defaultValue) {
    note("getInt(" + text(key) + "," + std::to_string(defaultValue) + ")");
    auto found = mStored.find(text(key));
    return found == mStored.end() ? defaultValue : found->second;
}

// Answers before returning, so a test must fill folders beforehand, and lines noted while the
// folders are received follow this one.
void RecordingBridges::listAssetFolders() {
    note("listAssetFolders()");
    YIVTargetResolve::sharedTargetResolve()->receiveAssetFolders(folders);
}

void RecordingBridges::initWebView(int x, int y, int width, int height, const char* address) {
    note("initWebView(" + rectangle(x, y, width, height) + "," + text(address) + ")");
}

void RecordingBridges::removeWebView() { note("removeWebView()"); }

void RecordingBridges::scrollWebView(int direction) { note("scrollWebView(" + std::to_string(direction) + ")"); }

}  // namespace support
