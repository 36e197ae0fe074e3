package net.zukdax.game;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;

import static net.zukdax.game.Checks.check;

/**
 * The desktop activity on a virtual X display of its own (Xvfb), played from outside with
 * xdotool: the README's command, run as written from the repository's root, opens the
 * window; the game then ends the application, by Escape on the main menu and by the pause
 * pop-up's exit button, and each time the window goes and the process ends with status 0.
 * Arguments: the repository's root and the build folder (the README names build/release).
 * Exit status 0 when every check holds, 77 (skipped) without Xvfb or xdotool.
 */
public final class JvmWindowTest {
    private static final String TITLE = "^Zuk & Dax$";
    private static final long START_MILLIS = 30_000;
    private static final long END_MILLIS = 30_000;

    private static String display;

    public static void main(String[] args) throws Exception {
        for (String program : new String[] {"Xvfb", "xdotool"})
            if (!onPath(program)) {
                System.out.println(program + " is not installed (tools/setup.sh installs it): skipped");
                System.exit(77);
            }
        Path root = Paths.get(args[0]).toAbsolutePath();
        String command = readmeCommand(root, root.relativize(Paths.get(args[1]).toAbsolutePath()));
        Process server = startXvfb();
        try {
            check("the README's command ends on Escape on the main menu", play(root, command, false), "exit 0, window gone, GL surface");
            check("the README's command ends on the pause pop-up's exit button", play(root, command, true),
                  "exit 0, window gone, GL surface");
        } finally {
            server.destroy();
        }
        Checks.finish("JVM window checks passed");
    }

    /** Runs the command, plays to the end the game offers, and says how the program ended. */
    private static String play(Path root, String command, boolean fromPause) throws Exception {
        Path data = Files.createTempDirectory("zukdax-data");
        ProcessBuilder builder = new ProcessBuilder("sh", "-c", "exec " + command).directory(root.toFile()).redirectErrorStream(true);
        builder.environment().put("DISPLAY", display);
        builder.environment().put("SDL_AUDIODRIVER", "dummy");
        builder.environment().put("XDG_DATA_HOME", data.toString());
        Process game = builder.start();
        StringBuffer said = new StringBuffer();
        Thread reader = new Thread(() -> copy(game, said));
        reader.start();
        try {
            String window = waitForWindow(game);
            if (window == null) return "no window; the program said: " + said;
            long deadline = System.currentTimeMillis() + END_MILLIS;
            if (fromPause) {
                // Play until the run has begun, then pause and press exit until the program ends.
                while (!said.toString().contains("Inside the GameWorldScene::GameWorldScene") && game.isAlive()
                       && System.currentTimeMillis() < deadline)
                    click(window, 480, 290, 500);
                while (game.isAlive() && System.currentTimeMillis() < deadline) {
                    click(window, 750, 48, 1200);
                    click(window, 480, 374, 800);
                }
            } else {
                // The splash and loading screens let the back key pass; the menu ends on it.
                while (game.isAlive() && System.currentTimeMillis() < deadline) {
                    xdotool("mousemove", "--window", window, "400", "240", "key", "Escape");
                    Thread.sleep(500);
                }
            }
            if (!game.waitFor(1, TimeUnit.SECONDS)) return "still running: the window froze";
            reader.join();
            String gone = xdotool("search", "--name", TITLE).isEmpty() ? "window gone" : "window still there";
            String road = said.toString().contains("Frames go to the 800x480 GL surface") ? "GL surface" : "software frames";
            return "exit " + game.exitValue() + ", " + gone + ", " + road;
        } finally {
            game.destroyForcibly();
            Folders.removeTree(data);
        }
    }

    private static void click(String window, int x, int y, long thenMillis) throws Exception {
        xdotool("mousemove", "--window", window, Integer.toString(x), Integer.toString(y), "click", "1");
        Thread.sleep(thenMillis);
    }

    private static String waitForWindow(Process game) throws Exception {
        long deadline = System.currentTimeMillis() + START_MILLIS;
        while (game.isAlive() && System.currentTimeMillis() < deadline) {
            String found = xdotool("search", "--name", TITLE);
            if (!found.isEmpty()) return found.lines().findFirst().orElse(found);
            Thread.sleep(200);
        }
        return null;
    }

    /** What xdotool printed, trimmed; empty when it found nothing or failed. */
    private static String xdotool(String... arguments) throws Exception {
        List<String> line = new ArrayList<>(List.of("xdotool"));
        line.addAll(List.of(arguments));
        ProcessBuilder builder = new ProcessBuilder(line).redirectError(ProcessBuilder.Redirect.DISCARD);
        builder.environment().put("DISPLAY", display);
        Process tool = builder.start();
        String out = new String(tool.getInputStream().readAllBytes(), StandardCharsets.UTF_8).trim();
        return tool.waitFor() == 0 ? out : "";
    }

    /** The README's java command, joined from its lines, in the given build folder. */
    private static String readmeCommand(Path root, Path build) throws IOException {
        List<String> lines = Files.readAllLines(root.resolve("README.md"), StandardCharsets.UTF_8);
        StringBuilder command = new StringBuilder();
        for (String line : lines) {
            String text = line.trim();
            if (command.length() == 0 && !text.startsWith("java -Dzukdax.library=")) continue;
            boolean goesOn = text.endsWith("\\");
            command.append(goesOn ? text.substring(0, text.length() - 1) : text);
            if (!goesOn) break;
        }
        if (command.length() == 0) throw new IllegalStateException("the README has no java command");
        return command.toString().replace("build/release/", build + "/");
    }

    private static Process startXvfb() throws IOException {
        Process server = new ProcessBuilder("Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp")
                             .redirectError(ProcessBuilder.Redirect.DISCARD).start();
        String number = new BufferedReader(new InputStreamReader(server.getInputStream(), StandardCharsets.UTF_8)).readLine();
        if (number == null) throw new IllegalStateException("Xvfb did not start");
        display = ":" + number.trim();
        return server;
    }

    private static void copy(Process game, StringBuffer said) {
        try (BufferedReader out = new BufferedReader(new InputStreamReader(game.getInputStream(), StandardCharsets.UTF_8))) {
            for (String line; (line = out.readLine()) != null;) said.append(line).append('\n');
        } catch (IOException e) {
            said.append(e).append('\n');
        }
    }

    private static boolean onPath(String program) {
        for (String folder : System.getenv().getOrDefault("PATH", "").split(":"))
            if (Files.isExecutable(Paths.get(folder, program))) return true;
        return false;
    }
}
