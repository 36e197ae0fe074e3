package net.zukdax.game;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.AtomicMoveNotSupportedException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.Properties;

/**
 * Integers kept between runs in one properties file, read when first needed and written
 * whole after every change through a temporary file moved over it, so a crash never leaves
 * half a file. A file that cannot be read counts as empty and a value that is not a number
 * as missing, said once in a line on the standard error; the next change writes the file
 * whole again. A file that cannot be written is logged and the values stay in memory for
 * the run: the library never hears of it.
 */
final class StoredIntegers {
    private static final String FILE = "stored-integers.properties";
    private static StoredIntegers shared;

    private final Path file;
    private Properties values;
    // Whether the damage of the file as it stands was said already.
    private boolean damageSaid;

    StoredIntegers(Path file) {
        this.file = file;
    }

    /**
     * The activity's store: in the folder named by the property "zukdax.dataDir", else
     * $XDG_DATA_HOME/zukdax, else ~/.local/share/zukdax; a new one when that folder changes.
     */
    static synchronized StoredIntegers shared() {
        Path file = defaultFile();
        if (shared == null || !shared.file.equals(file)) shared = new StoredIntegers(file);
        return shared;
    }

    private static Path defaultFile() {
        String folder = System.getProperty("zukdax.dataDir");
        if (folder == null || folder.isEmpty()) {
            String dataHome = System.getenv("XDG_DATA_HOME");
            Path base = dataHome != null && !dataHome.isEmpty() ? Paths.get(dataHome)
                                                                 : Paths.get(System.getProperty("user.home"), ".local", "share");
            return base.resolve("zukdax").resolve(FILE);
        }
        return Paths.get(folder).resolve(FILE);
    }

    synchronized int get(String key, int defaultValue) {
        String value = values().getProperty(key);
        if (value == null) return defaultValue;
        try {
            return Integer.parseInt(value.trim());
        } catch (NumberFormatException e) {
            sayDamage(key + " in " + file + " is damaged, read as not set");
            return defaultValue;
        }
    }

    synchronized void set(String key, int value) {
        values().setProperty(key, Integer.toString(value));
        try {
            write();
            damageSaid = false;
        } catch (IOException | RuntimeException e) {
            System.err.println("zukdax: cannot store " + key + " in " + file + " (" + e
                               + "): stored integers last for this run only");
        }
    }

    private Properties values() {
        if (values != null) return values;
        values = new Properties();
        // No file yet (or no folder for one) is an empty store, not a damaged one.
        if (!Files.exists(file)) return values;
        try (InputStream in = Files.newInputStream(file)) {
            values.load(in);
        } catch (IOException | IllegalArgumentException e) {
            sayDamage("cannot read " + file + ", read as empty: " + e.getMessage());
            values.clear();
        }
        return values;
    }

    private void sayDamage(String what) {
        if (damageSaid) return;
        damageSaid = true;
        System.err.println("Stored integers: " + what);
    }

    private void write() throws IOException {
        Path target = file.toAbsolutePath();
        Files.createDirectories(target.getParent());
        Path temporary = target.resolveSibling(target.getFileName() + ".tmp");
        try (OutputStream out = Files.newOutputStream(temporary)) {
            values.store(out, "Zuk & Dax stored integers");
        }
        try {
            Files.move(temporary, target, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } catch (AtomicMoveNotSupportedException e) {
            Files.move(temporary, target, StandardCopyOption.REPLACE_EXISTING);
        }
    }
}
