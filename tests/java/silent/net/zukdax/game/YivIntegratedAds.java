package net.zukdax.game;

/**
 * An advertisement side that never answers: every call is recorded and nothing more, as an
 * SDK that never calls back. Put before the game's classes, it stands in for theirs.
 */
public final class YivIntegratedAds {
    private YivIntegratedAds() {}

    public static void initAdsJni(int sdkIndex) { Calls.record("initAdsJni", sdkIndex); }

    public static void showBannerAdsJni(int x, int y, int width, int height, String adUnit) {
        Calls.record("showBannerAdsJni", x, y, width, height, adUnit);
    }

    public static void SetAdsPositionJni(int x, int y, int width, int height) {
        Calls.record("SetAdsPositionJni", x, y, width, height);
    }

    public static void SetAdsVisibilityJni(boolean visible) { Calls.record("SetAdsVisibilityJni", visible); }

    public static void disableAdsJni() { Calls.record("disableAdsJni"); }

    public static void removeAdsJni() { Calls.record("removeAdsJni"); }

    public static void showInterstitialAdsJni() { Calls.record("showInterstitialAdsJni"); }
}
