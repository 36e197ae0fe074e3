package net.zukdax.game;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.UncheckedIOException;
import java.nio.file.AtomicMoveNotSupportedException;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.Properties;

/**
 * Integers kept between runs in one properties file: in the folder named by the property
 * "zukdax.dataDir", else $XDG_DATA_HOME/zukdax, else ~/.local/share/zukdax. Every change
 * rewrites the whole file through a temporary one moved over it, so a crash never leaves
 * half a file. A file that cannot be read counts as empty and a value that is not a number
 * as missing, said once in a line on the standard error; the next change writes the file
 * whole again.
 */
final class StoredIntegers {
    private static final String FILE = "stored-integers.properties";
    // Whether the damage of the file as it stands was said already.
    private static boolean damageSaid;

    private StoredIntegers() {}

    static Path file() {
        String folder = System.getProperty("zukdax.dataDir");
        if (folder == null || folder.isEmpty()) {
            String dataHome = System.getenv("XDG_DATA_HOME");
            Path base = dataHome != null && !dataHome.isEmpty() ? Paths.get(dataHome)
                                                                 : Paths.get(System.getProperty("user.home"), ".local", "share");
            return base.resolve("zukdax").resolve(FILE);
        }
        return Paths.get(folder).resolve(FILE);
    }

    static synchronized int get(String key, int defaultValue) {
        String value = read().getProperty(key);
        if (value == null) return defaultValue;
        try {
            return Integer.parseInt(value.trim());
        } catch (NumberFormatException e) {
            sayDamage(key + " in " + file() + " is damaged, read as not set");
            return defaultValue;
        }
    }

    /** Throws UncheckedIOException when the value cannot be written. */
    static synchronized void set(String key, int value) {
        Properties values = read();
        values.setProperty(key, Integer.toString(value));
        Path file = file();
        try {
            Files.createDirectories(file.getParent());
            Path temporary = file.resolveSibling(FILE + ".tmp");
            try (OutputStream out = Files.newOutputStream(temporary)) {
                values.store(out, "Zuk & Dax stored integers");
            }
            try {
                Files.move(temporary, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            } catch (AtomicMoveNotSupportedException e) {
                Files.move(temporary, file, StandardCopyOption.REPLACE_EXISTING);
            }
            damageSaid = false;
        } catch (IOException e) {
            throw new UncheckedIOException("cannot store " + key + " in " + file, e);
        }
    }

    private static void sayDamage(String what) {
        if (damageSaid) return;
        damageSaid = true;
        System.err.println("Stored integers: " + what);
    }

    private static Properties read() {
        Properties values = new Properties();
        try (InputStream in = Files.newInputStream(file())) {
            values.load(in);
        } catch (NoSuchFileException e) {
            values.clear();
        } catch (IOException | IllegalArgumentException e) {
            sayDamage("cannot read " + file() + ", read as empty: " + e.getMessage());
            values.clear();
        }
        return values;
    }
}
