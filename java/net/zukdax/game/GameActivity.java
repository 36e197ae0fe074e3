package net.zukdax.game;

import java.awt.GraphicsEnvironment;
import java.io.File;
import java.util.Locale;
import net.zukdax.platform.PlatformGlue;

/**
 * The activity: it loads the library, tells it what it needs to know (version, screen
 * state, window focus), keeps its stored integers and, on the desktop, plays the game in a
 * window: {@code java -cp <classes> -Dzukdax.library=<libzukdax.so> net.zukdax.game.GameActivity [assets]}.
 */
public final class GameActivity {
    /** The version the library shows on its help page. */
    public static final String VERSION = BuildInfo.VERSION;

    private GameActivity() {}

    public static native void OnWindowsFocusChanged();
    public static native void isScreenOnAndUnlocked(boolean on);
    public static native void SetHandsetEnabled(boolean on);
    public static native void readVersionNumber(String version);

    /** Called by the library at launch: the activity's start-up work. */
    public static void GetConfigurationDataJni() {
        Calls.record("GetConfigurationDataJni");
        readVersionNumber(VERSION);
        isScreenOnAndUnlocked(true);
    }

    public static void setInt(String key, int value) {
        Calls.record("setInt", key, value);
        StoredIntegers.shared().set(key, value);
    }

    public static int getInt(String key, int defaultValue) {
        Calls.record("getInt", key, defaultValue);
        return StoredIntegers.shared().get(key, defaultValue);
    }

    public static void main(String[] args) {
        String assets = args.length > 0 ? args[0] : System.getProperty("zukdax.assets", "assets");
        if (!new File(assets).isDirectory()) {
            System.err.println("zukdax: no asset folder at " + assets);
            System.exit(1);
        }
        if (GraphicsEnvironment.isHeadless()) {
            System.err.println("zukdax: no display to open the window on");
            System.exit(1);
        }
        PlatformGlue.loadLibrary();
        YIVUtil.setAssetRoot(assets);
        PlatformGlue.nativeSetup(assets, PlatformGlue.languageIndex(Locale.getDefault().getLanguage()));
        GameWindow.open(GameWindow.WIDTH, GameWindow.HEIGHT);
    }
}
