package net.zukdax.game;

import java.awt.Rectangle;
import net.zukdax.platform.PlatformGlue;

/**
 * Advertisements on the desktop: no network is reached. A banner is a labelled placeholder
 * rectangle that the window draws over the game where the library put it (window pixels,
 * origin top left); an interstitial is a placeholder over the whole window for two seconds,
 * after which the library hears that it ended ({@link #OnAdFailed}), so the splash screen
 * waiting on it moves on.
 */
public final class YivIntegratedAds {
    private static final long INTERSTITIAL_MS = 2000;

    private static volatile int sdk = -1;
    private static volatile boolean enabled;
    private static volatile Rectangle banner;
    private static volatile String bannerUnit = "";
    private static volatile boolean bannerVisible;
    private static volatile long interstitialUntil;

    private YivIntegratedAds() {}

    public static void initAdsJni(int sdkIndex) {
        Calls.record("initAdsJni", sdkIndex);
        sdk = sdkIndex;
        enabled = true;
    }

    public static void showBannerAdsJni(int x, int y, int width, int height, String adUnit) {
        Calls.record("showBannerAdsJni", x, y, width, height, adUnit);
        banner = new Rectangle(x, y, width, height);
        bannerUnit = adUnit;
    }

    public static void SetAdsPositionJni(int x, int y, int width, int height) {
        Calls.record("SetAdsPositionJni", x, y, width, height);
        if (banner != null) banner = new Rectangle(x, y, width, height);
    }

    public static void SetAdsVisibilityJni(boolean visible) {
        Calls.record("SetAdsVisibilityJni", visible);
        bannerVisible = visible;
    }

    public static void disableAdsJni() {
        Calls.record("disableAdsJni");
        enabled = false;
        banner = null;
    }

    public static void removeAdsJni() {
        Calls.record("removeAdsJni");
        banner = null;
    }

    public static void showInterstitialAdsJni() {
        Calls.record("showInterstitialAdsJni");
        interstitialUntil = System.currentTimeMillis() + INTERSTITIAL_MS;
        Thread ending = new Thread(() -> {
            try {
                Thread.sleep(INTERSTITIAL_MS);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
            PlatformGlue.queueEvent(YivIntegratedAds::OnAdFailed);
        }, "zukdax-interstitial");
        ending.setDaemon(true);
        ending.start();
    }

    /** An advertisement failed, or an interstitial ended: the library's screen moves on. */
    public static native void OnAdFailed();

    /** The banner to draw now, or null. */
    static Rectangle visibleBanner() {
        Rectangle shown = banner;
        return enabled && bannerVisible ? shown : null;
    }

    static String bannerLabel() {
        return "Advertisement " + (sdk == 1 ? "(AdMob) " : sdk == 0 ? "(MoPub) " : "") + bannerUnit;
    }

    static boolean interstitialShowing() {
        return System.currentTimeMillis() < interstitialUntil;
    }
}
