package net.zukdax.game;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** The JVM tests' temporary folders. */
final class Folders {
    private Folders() {}

    /** Removes the folder and everything in it; links are removed, not followed. */
    static void removeTree(Path root) throws IOException {
        List<Path> paths;
        try (Stream<Path> walked = Files.walk(root)) {
            paths = walked.sorted(Comparator.reverseOrder()).collect(Collectors.toList());
        }
        for (Path path : paths) Files.delete(path);
    }
}
