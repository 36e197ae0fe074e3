#pragma once

// What the advertisement bridge needs from below: the seven advertisement calls of the
// Java side. The Java side implements them through JNI; the desktop one logs them. An
// advertisement that failed, or an interstitial that ended, is reported through the
// handler the game set (the splash screen moves on then).
class AdsBackend {
public:
    using AdFailureHandler = void (*)();

    virtual ~AdsBackend() = default;

    // What runs when an advertisement failed or an interstitial ended; nullptr for nothing.
    // The Java side calls its own native instead, which ends in the same place.
    static void setAdFailureHandler(AdFailureHandler handler);
    static AdFailureHandler adFailureHandler();

    // The installed backend, else the Java side with a Java VM, else the desktop one.
    static AdsBackend& current();
    // Installs a backend (not owned); nullptr restores the choice. Returns the previous one.
    static AdsBackend* install(AdsBackend* backend);

    virtual void initAds(unsigned sdk) = 0;
    virtual void showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) = 0;
    virtual void SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height) = 0;
    virtual void showInterstitialAds() = 0;
    virtual void SetAdsVisibility(bool visible) = 0;
    virtual void removeAds() = 0;
    virtual void disableAds() = 0;
};
