package net.zukdax.game;

/** The JVM tests' checks: each prints "ok" or "FAILED" with what differed; finish() exits 1 after a failure. */
final class Checks {
    private static int failures;

    private Checks() {}

    static void check(String what, Object actual, Object expected) {
        if (expected.equals(actual)) {
            System.out.println("ok: " + what);
        } else {
            ++failures;
            System.out.println("FAILED: " + what + ": expected " + expected + ", got " + actual);
        }
    }

    static void finish(String passed) {
        if (failures > 0) {
            System.err.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println(passed);
    }
}
