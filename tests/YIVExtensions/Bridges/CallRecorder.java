package net.zukdax.test;

import java.util.ArrayList;
import java.util.List;
import java.util.logging.Handler;
import java.util.logging.Level;
import java.util.logging.LogRecord;
import java.util.logging.Logger;

/**
 * Reads back the calls the Java side records ("method arg arg"), and can make the next call
 * of a method throw, as a failing Java method would.
 */
public final class CallRecorder {
    private static final List<String> calls = new ArrayList<>();
    private static String failing = "";

    private CallRecorder() {}

    public static synchronized void install() {
        Logger log = Logger.getLogger("net.zukdax.calls");
        log.setLevel(Level.FINE);
        log.setUseParentHandlers(false);
        for (Handler old : log.getHandlers()) log.removeHandler(old);
        log.addHandler(new Handler() {
            @Override public void publish(LogRecord record) { CallRecorder.publish(record.getMessage()); }
            @Override public void flush() {}
            @Override public void close() {}
        });
        calls.clear();
        failing = "";
    }

    private static synchronized void publish(String call) {
        calls.add(call);
        if (call.equals(failing) || call.startsWith(failing + " ")) {
            failing = "";
            throw new IllegalStateException("made to fail: " + call);
        }
    }

    /** Every call so far, one per line, and forgets them. */
    public static synchronized String take() {
        String taken = String.join("\n", calls);
        calls.clear();
        return taken;
    }

    public static synchronized void failNext(String method) {
        failing = method;
    }

    public static void useDataDir(String folder) {
        System.setProperty("zukdax.dataDir", folder);
    }
}
