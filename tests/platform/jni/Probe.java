package jnitest;

// The Java side of the JNI helper's tests.
public class Probe {
    public static int twice(int value) {
        return 2 * value;
    }

    public static int length(String text) {
        return text.length();
    }

    public static String sample() {
        return "Zuk \u00e9 \ud83d\ude00";
    }

    public static String echo(String text) {
        return text;
    }

    public static int threadsInGroup() {
        return Thread.activeCount();
    }
}
