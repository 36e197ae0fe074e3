#pragma once

// The advertisement facade the screens use. Nothing reaches the advertisement bridge until
// an SDK is registered; registering twice initialises once. "MopUb" is SDK 0 and "AdMob"
// SDK 1; another name initialises no SDK (with a warning) but registers all the same, so
// later calls still go through. unRegisterAds stops advertisements and stays registered.
class AdsInterface {
public:
    static AdsInterface* sharedAdsInterface();
    virtual ~AdsInterface() = default;

    void registerAds(const char* sdk);
    void showBannerAds(int x, int y, int width, int height, const char* adUnit);
    void SetAdsPosition(int x, int y, int width, int height);
    void showInterstitialAds(const char* adUnit);
    void removeAds();
    void SetAdsVisibility(bool visible);
    void unRegisterAds();

    bool isRegistered() const { return mRegistered; }
    // Not registered, as at library load (for tests).
    void reset() { mRegistered = false; }

private:
    AdsInterface() = default;

    static AdsInterface sInstance;

    bool mRegistered = false;
};
