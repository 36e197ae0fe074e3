package net.zukdax.game;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import net.zukdax.platform.PlatformGlue;

import static net.zukdax.game.Checks.check;

/**
 * The game's own 800x480 set through a real Java VM with no display, advertisements on and
 * an advertisement side that never answers (put before the game's classes): the splash asks
 * for its interstitial, hears nothing, and still ends, so the main menu comes; then a second
 * surface of another shape (1024x768) shows the whole game scaled to fit, with the black
 * borders of show-all above and below it.
 * Arguments: the game's asset root. Exit status 0 when every check holds.
 */
public final class JvmGameTest {
    private static final String SET = "Resource800x480";
    private static final String CONFIGURATION =
        "<config><ads support=\"on\"/><ads-sdk name=\"AdMob\"/><splash support=\"on\"/>"
        + "<splash-timeout timeout=\"0\"/><splash-path path=\"Sprites/k4vsplash.png\"/></config>\n";
    private static final long MENU_NANOS = 30_000_000_000L;
    private static final int BLACK = 0xFF000000;

    public static void main(String[] args) throws IOException {
        RecordedCalls.install();
        Path root = treeWithAdvertisements(Paths.get(args[0]));
        try {
            PlatformGlue.loadLibrary();
            YIVUtil.setAssetRoot(root.toString());
            PlatformGlue.nativeSetup(root.toString(), 0);
            PlatformGlue.nativeInit(800, 480);

            long deadline = System.nanoTime() + MENU_NANOS;
            while (!RecordedCalls.made("showBannerAdsJni") && System.nanoTime() < deadline) {
                PlatformGlue.runQueuedEvents();
                PlatformGlue.nativeRender();
            }
            check("the splash asks for its interstitial", RecordedCalls.made("showInterstitialAdsJni"), true);
            check("with no answer the splash ends and the main menu shows its banner",
                  RecordedCalls.made("showBannerAdsJni"), true);

            PlatformGlue.nativeInit(1024, 768);
            PlatformGlue.nativeRender();
            int[] frame = new int[1024 * 768];
            check("the larger frame is read back", PlatformGlue.nativeReadPixels(frame), true);
            // 800x480 scaled by 1.28 to 1024x614: rows 77 to 690 hold the game.
            check("black above the game", blackRows(frame, 1024, 0, 76), true);
            check("black below the game", blackRows(frame, 1024, 692, 768), true);
            check("the game spans the whole width", frame[384 * 1024] != BLACK && frame[384 * 1024 + 1023] != BLACK, true);
        } finally {
            Folders.removeTree(root);
        }
        Checks.finish("JVM game checks passed");
    }

    private static boolean blackRows(int[] frame, int width, int from, int to) {
        for (int i = from * width; i < to * width; ++i)
            if (frame[i] != BLACK) return false;
        return true;
    }

    /** The set's files, linked into a new tree whose configuration turns advertisements on. */
    private static Path treeWithAdvertisements(Path assets) throws IOException {
        Path root = Files.createTempDirectory("zukdax-assets");
        Path set = Files.createDirectory(root.resolve(SET));
        List<Path> entries;
        try (Stream<Path> listed = Files.list(assets.resolve(SET))) {
            entries = listed.collect(Collectors.toList());
        }
        for (Path entry : entries)
            if (!entry.getFileName().toString().matches("\\d\\dconfig\\.xml"))
                Files.createSymbolicLink(set.resolve(entry.getFileName()), entry.toAbsolutePath());
        Files.writeString(set.resolve("01config.xml"), CONFIGURATION, StandardCharsets.UTF_8);
        return root;
    }
}
