package net.zukdax.game;

import java.awt.event.KeyEvent;
import java.util.ArrayList;
import java.util.List;
import java.util.logging.Handler;
import java.util.logging.Level;
import java.util.logging.LogRecord;
import java.util.logging.Logger;
import net.zukdax.platform.PlatformGlue;

/**
 * A real Java VM loads libzukdax.so and drives it through the glue as the activity does,
 * with no display: natives sent before the application exists are survived, the launch
 * reaches the Java side in order (asset folders, then the advertisement SDK the chosen
 * resource set's configuration asks for, then the start-up data), frames are drawn and
 * read back, a second surface does not launch again, stored integers come back, and the
 * window's keys, device languages and help addresses are translated as the library expects.
 * Arguments: the asset root. Exit status 0 when every check holds.
 */
public final class JvmLaunchTest {
    private static final List<String> calls = new ArrayList<>();
    private static int failures;

    public static void main(String[] args) {
        Logger log = Logger.getLogger("net.zukdax.calls");
        log.setLevel(Level.FINE);
        log.setUseParentHandlers(false);
        log.addHandler(new Handler() {
            @Override public void publish(LogRecord record) { synchronized (calls) { calls.add(record.getMessage()); } }
            @Override public void flush() {}
            @Override public void close() {}
        });

        PlatformGlue.loadLibrary();
        GameActivity.isScreenOnAndUnlocked(true);
        GameActivity.OnWindowsFocusChanged();
        GameActivity.SetHandsetEnabled(true);
        YivWebView.OnHelpInitialized();
        check("natives before the application reach no Java", takeCalls(), List.of());

        YIVUtil.setAssetRoot(args[0]);
        PlatformGlue.nativeSetup(args[0], 0);
        PlatformGlue.nativeInit(800, 480);
        check("the launch calls Java in order", takeCalls(),
              List.of("initYivUtilsJni", "initAdsJni 1", "GetConfigurationDataJni"));

        int[] frame = new int[800 * 480];
        PlatformGlue.runQueuedEvents();
        PlatformGlue.nativeRender();
        check("a frame is read back", PlatformGlue.nativeReadPixels(frame), true);
        check("a short array is refused", PlatformGlue.nativeReadPixels(new int[10]), false);
        check("a null array is refused", PlatformGlue.nativeReadPixels(null), false);

        PlatformGlue.nativeOnPause();
        PlatformGlue.nativeOnResume();
        GameActivity.OnWindowsFocusChanged();
        PlatformGlue.nativeTouchesBegin(0, 400, 240);
        PlatformGlue.nativeTouchesEnd(0, 400, 240);
        PlatformGlue.nativeKeyDown(19);
        PlatformGlue.nativeKeyUp(19);
        PlatformGlue.nativeRender();
        PlatformGlue.nativeInit(800, 480);
        check("a second surface launches nothing again", takeCalls(), List.of());

        GameActivity.setInt("best distance", 1234);
        check("getInt returns what setInt stored", GameActivity.getInt("best distance", 0), 1234);
        check("getInt of an unknown key returns the default", GameActivity.getInt("never set", 77), 77);

        int[][] keys = {{KeyEvent.VK_UP, 19}, {KeyEvent.VK_DOWN, 20}, {KeyEvent.VK_LEFT, 21}, {KeyEvent.VK_RIGHT, 22},
                        {KeyEvent.VK_ENTER, 51}, {KeyEvent.VK_SPACE, 99}, {KeyEvent.VK_P, GameWindow.PAUSE_RUN},
                        {KeyEvent.VK_PAUSE, GameWindow.PAUSE_RUN}, {KeyEvent.VK_F2, 104}, {KeyEvent.VK_F3, 105},
                        {KeyEvent.VK_ESCAPE, 4}, {KeyEvent.VK_BACK_SPACE, 4}, {KeyEvent.VK_M, 82}, {KeyEvent.VK_F1, 82},
                        {KeyEvent.VK_Q, 0}};
        for (int[] key : keys)
            check("window key " + KeyEvent.getKeyText(key[0]), GameWindow.androidKey(key[0]), key[1]);
        check("device languages", List.of(PlatformGlue.languageIndex("en"), PlatformGlue.languageIndex("ru"),
                                          PlatformGlue.languageIndex("ja")), List.of(0, 6, 7));
        check("help pages open from the asset tree",
              YivWebView.desktopAddress("file:///android_asset/Resource800x480/help.html"),
              java.nio.file.Paths.get(args[0], "Resource800x480", "help.html").toUri().toString());

        if (failures > 0) {
            System.err.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("JVM launch checks passed");
    }

    private static List<String> takeCalls() {
        synchronized (calls) {
            List<String> taken = new ArrayList<>(calls);
            taken.removeIf(call -> call.startsWith("setInt") || call.startsWith("getInt"));
            calls.clear();
            return taken;
        }
    }

    private static void check(String what, Object actual, Object expected) {
        if (expected.equals(actual)) {
            System.out.println("ok: " + what);
        } else {
            ++failures;
            System.out.println("FAILED: " + what + ": expected " + expected + ", got " + actual);
        }
    }
}
