#pragma once

#include <map>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/StartupBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/UtilBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"

namespace support {

// Stands in for the Java side below all four bridges while it lives: every call is written
// down in one list, in order ("initAds(1)", "setInt(best,5)", "listAssetFolders()"); the
// asset listing answers `folders`, stored integers are kept in memory. Other code may add
// its own lines with note() to see them in the same order.
class RecordingBridges : public AdsBackend, public StartupBackend, public UtilBackend, public WebViewBackend {
public:
    RecordingBridges();
    ~RecordingBridges() override;
    RecordingBridges(const RecordingBridges&) = delete;
    RecordingBridges& operator=(const RecordingBridges&) = delete;

    const std::vector<std::string>& calls() const { return mCalls; }
    void clear() { mCalls.clear(); }
    void note(std::string line) { mCalls.push_back(std::move(line)); }

    std::vector<std::string> folders;

    void initAds(unsigned sdk) override;
    void showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) override;
    void SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height) override;
    void showInterstitialAds() override;
    void SetAdsVisibility(bool visible) override;
    void removeAds() override;
    void disableAds() override;

    void GetConfigurationData() override;
    void setInt(const char* key, int value) override;
    int getInt(const char* key, int defaultValue) override;

    void listAssetFolders() override;

    void initWebView(int x, int y, int width, int height, const char* address) override;
    void removeWebView() override;
    void scrollWebView(int direction) override;

private:
    std::vector<std::string> mCalls;
    std::map<std::string, int> mStored;
};

}  // namespace support
