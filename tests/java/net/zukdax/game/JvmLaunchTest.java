package net.zukdax.game;

import java.awt.event.KeyEvent;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;
import java.util.stream.Collectors;
import net.zukdax.platform.PlatformGlue;

import static net.zukdax.game.Checks.check;

/**
 * A real Java VM loads libzukdax.so and drives it through the glue as the activity does,
 * with no display: natives sent before the application exists are survived, the launch
 * reaches the Java side in order (asset folders, then the advertisement SDK the chosen
 * resource set's configuration asks for, then the start-up data), frames are drawn and
 * read back, a second surface does not launch again, stored integers come back (and stay in
 * memory for the run, with one line said, when their folder cannot be written), and the
 * window's keys, device languages and help addresses are translated as the library expects.
 * Arguments: the asset root. Exit status 0 when every check holds.
 */
public final class JvmLaunchTest {
    public static void main(String[] args) throws IOException {
        RecordedCalls.install();
        String dataDir = System.getProperty("zukdax.dataDir");
        PlatformGlue.loadLibrary();
        GameActivity.isScreenOnAndUnlocked(true);
        GameActivity.OnWindowsFocusChanged();
        GameActivity.SetHandsetEnabled(true);
        YivWebView.OnHelpInitialized();
        check("natives before the application reach no Java", RecordedCalls.take(), List.of());

        YIVUtil.setAssetRoot(args[0]);
        PlatformGlue.nativeSetup(args[0], 0);
        PlatformGlue.nativeInit(800, 480);
        check("the launch calls Java in order", RecordedCalls.take(),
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
        check("a second surface launches nothing again", RecordedCalls.take(), List.of());

        GameActivity.setInt("best distance", 1234);
        check("getInt returns what setInt stored", GameActivity.getInt("best distance", 0), 1234);
        check("getInt of an unknown key returns the default", GameActivity.getInt("never set", 77), 77);
        check("stored integers outlive the run",
              new StoredIntegers(Paths.get(dataDir, "stored-integers.properties")).get("best distance", 0), 1234);
        checkUnwritableStore();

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
              Paths.get(args[0], "Resource800x480", "help.html").toUri().toString());

        Checks.finish("JVM launch checks passed");
    }

    /** A data folder that cannot be made: the value lasts for the run, one line says so. */
    private static void checkUnwritableStore() throws IOException {
        Path blocker = Files.createTempFile("zukdax", ".blocker");
        System.setProperty("zukdax.dataDir", blocker.resolve("data").toString());
        ByteArrayOutputStream said = new ByteArrayOutputStream();
        PrintStream err = System.err;
        System.setErr(new PrintStream(said, true, StandardCharsets.UTF_8));
        try {
            GameActivity.setInt("unwritable", 42);
        } finally {
            System.setErr(err);
        }
        check("an unwritable store keeps the value for the run", GameActivity.getInt("unwritable", 0), 42);
        List<String> lines = said.toString(StandardCharsets.UTF_8).lines().collect(Collectors.toList());
        check("an unwritable store says so in one line", lines.size() == 1 && lines.get(0).contains(blocker.toString()),
              true);
        Files.delete(blocker);
    }
}
