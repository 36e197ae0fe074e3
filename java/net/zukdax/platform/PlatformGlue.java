package net.zukdax.platform;

import java.nio.file.Paths;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * The platform's side of the library: surface creation, frames, touches, keys, pause and
 * resume, all on one thread, the library's GL thread. Other threads (the window's event
 * thread) hand their work to it with {@link #queueEvent}; it runs queued work before each
 * frame, in order, as a renderer thread would.
 */
public final class PlatformGlue {
    private static final ConcurrentLinkedQueue<Runnable> queue = new ConcurrentLinkedQueue<>();

    private PlatformGlue() {}

    /**
     * Loads libzukdax: from the path in the property "zukdax.library" (a relative one is taken
     * from the working folder), else by name.
     */
    public static void loadLibrary() {
        String path = System.getProperty("zukdax.library");
        if (path != null && !path.isEmpty()) System.load(Paths.get(path).toAbsolutePath().toString());
        else System.loadLibrary("zukdax");
    }

    /** Where the library reads its assets and the device language (0 English to 6 Russian). */
    public static native void nativeSetup(String assetRoot, int languageIndex);
    /** The drawing surface was created with this size, in pixels. */
    public static native void nativeInit(int width, int height);
    /**
     * One frame: the game steps by the time since the last frame and draws into the GL
     * context current at {@link #nativeInit} (or, with none, offscreen). False once the game
     * has ended the application: the activity then finishes.
     */
    public static native boolean nativeRender();
    /**
     * Copies the last frame drawn offscreen into {@code argb} (width times height, top row
     * first); false when frames go to a GL surface.
     */
    public static native boolean nativeReadPixels(int[] argb);
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesCancel(int id, float x, float y);
    /** Android key codes. */
    public static native void nativeKeyDown(int keyCode);
    public static native void nativeKeyUp(int keyCode);
    public static native void nativeOnPause();
    public static native void nativeOnResume();

    /** Runs {@code work} on the GL thread before the next frame, after the work queued earlier. */
    public static void queueEvent(Runnable work) {
        queue.add(work);
    }

    /** Runs everything queued so far; called on the GL thread before each frame. */
    public static void runQueuedEvents() {
        Runnable work;
        while ((work = queue.poll()) != null) work.run();
    }

    /** The device language as the library's index: en, zh, fr, it, de, es, ru, else 7. */
    public static int languageIndex(String language) {
        String[] codes = {"en", "zh", "fr", "it", "de", "es", "ru"};
        for (int i = 0; i < codes.length; ++i)
            if (codes[i].equals(language)) return i;
        return codes.length;
    }
}
