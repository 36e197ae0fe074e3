package net.zukdax.game;

import java.util.ArrayList;
import java.util.List;
import java.util.logging.Handler;
import java.util.logging.Level;
import java.util.logging.LogRecord;
import java.util.logging.Logger;

/** The calls the library makes to the Java side, as the Java side records them. */
final class RecordedCalls {
    private static final List<String> calls = new ArrayList<>();

    private RecordedCalls() {}

    static void install() {
        Logger log = Logger.getLogger("net.zukdax.calls");
        log.setLevel(Level.FINE);
        log.setUseParentHandlers(false);
        log.addHandler(new Handler() {
            @Override public void publish(LogRecord record) { synchronized (calls) { calls.add(record.getMessage()); } }
            @Override public void flush() {}
            @Override public void close() {}
        });
    }

    /** The calls since the last take, but the stored integers', which any screen may read. */
    static List<String> take() {
        synchronized (calls) {
            List<String> taken = new ArrayList<>(calls);
            taken.removeIf(call -> call.startsWith("setInt") || call.startsWith("getInt"));
            calls.clear();
            return taken;
        }
    }

    /** Whether a call starting with {@code method} was made, since the last take. */
    static boolean made(String method) {
        synchronized (calls) {
            return calls.stream().anyMatch(call -> call.equals(method) || call.startsWith(method + " "));
        }
    }
}
