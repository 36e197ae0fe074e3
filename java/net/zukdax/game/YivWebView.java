package net.zukdax.game;

import java.awt.Rectangle;
import java.nio.file.Paths;
import net.zukdax.platform.PlatformGlue;

/**
 * The help page. With a window, an HTML pane over the given rectangle (window pixels,
 * origin top left) shows the page; without one nothing is shown. Either way the library
 * hears that the page is ready (OnHelpInitialized) on its thread before its next frame.
 */
public final class YivWebView {
    /** Where the window shows pages; null without a window. */
    interface Surface {
        void showPage(Rectangle area, String address);
        void closePage();
        void scrollPage(boolean up);
    }

    private static final String ANDROID_ASSETS = "file:///android_asset/";
    private static volatile Surface surface;

    private YivWebView() {}

    static void setSurface(Surface shown) {
        surface = shown;
    }

    public static void initWebView(int x, int y, int width, int height, String address) {
        Calls.record("initWebView", x, y, width, height, address);
        Surface shown = surface;
        if (shown != null) shown.showPage(new Rectangle(x, y, width, height), desktopAddress(address));
        PlatformGlue.queueEvent(YivWebView::OnHelpInitialized);
    }

    public static void removeWebView() {
        Calls.record("removeWebView");
        Surface shown = surface;
        if (shown != null) shown.closePage();
    }

    /** 1 scrolls up, 2 down; any other direction is refused. */
    public static void scrollWebView(int direction) {
        Calls.record("scrollWebView", direction);
        if (direction != 1 && direction != 2)
            throw new IllegalArgumentException("scroll direction " + direction + " is neither 1 (up) nor 2 (down)");
        Surface shown = surface;
        if (shown != null) shown.scrollPage(direction == 1);
    }

    /** The Android asset address of a page as a file address under the desktop's asset root. */
    static String desktopAddress(String address) {
        if (address == null || !address.startsWith(ANDROID_ASSETS)) return address;
        return Paths.get(YIVUtil.assetRoot(), address.substring(ANDROID_ASSETS.length())).toUri().toString();
    }

    public static native void OnHelpInitialized();
}
