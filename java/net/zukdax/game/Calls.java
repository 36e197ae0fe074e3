package net.zukdax.game;

import java.util.logging.Level;
import java.util.logging.Logger;

/**
 * Every static method the library calls writes one record to the logger "net.zukdax.calls"
 * at level FINE: the method name and its arguments, separated by blanks. It shows what the
 * library asked for when the log is turned up, and lets tests read the calls back.
 */
final class Calls {
    static final Logger LOG = Logger.getLogger("net.zukdax.calls");

    private Calls() {}

    static void record(String method, Object... arguments) {
        if (!LOG.isLoggable(Level.FINE)) return;
        StringBuilder line = new StringBuilder(method);
        for (Object argument : arguments) line.append(' ').append(argument);
        LOG.fine(line.toString());
    }
}
