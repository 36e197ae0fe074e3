package net.zukdax.game;

import com.jogamp.opengl.GLAutoDrawable;
import com.jogamp.opengl.GLCapabilities;
import com.jogamp.opengl.GLEventListener;
import com.jogamp.opengl.GLException;
import com.jogamp.opengl.GLProfile;
import com.jogamp.opengl.awt.GLJPanel;
import com.jogamp.opengl.util.FPSAnimator;
import javax.swing.JComponent;
import net.zukdax.platform.PlatformGlue;

/**
 * The desktop's stand-in for a phone's GL surface: a GL ES 2 panel (through JOGL, on EGL)
 * whose drawing thread is the library's GL thread. Surface creation and size reach the
 * library there, then each frame runs the queued events and draws straight into the
 * surface's context, 60 times a second; nothing is copied out.
 */
final class GlSurface implements GLEventListener {
    private final GLJPanel panel;
    private final FPSAnimator animator;
    private final Runnable onEnd;
    private int width;
    private int height;
    private boolean ended;

    private GlSurface(GLJPanel panel, Runnable onEnd) {
        this.panel = panel;
        this.onEnd = onEnd;
        animator = new FPSAnimator(panel, 60, true);
        panel.addGLEventListener(this);
    }

    /**
     * A surface, or null, with the reason in one line on the standard error, when JOGL
     * gives no GL ES 2 context here. {@code onEnd} runs on a thread of its own once the game
     * has ended the application. The panel's own repaint paints what lies over it.
     */
    static GlSurface create(Runnable onEnd) {
        try {
            GLCapabilities capabilities = new GLCapabilities(GLProfile.get(GLProfile.GLES2));
            return new GlSurface(new GLJPanel(capabilities), onEnd);
        } catch (GLException | LinkageError e) {
            System.err.println("zukdax: no GL ES 2 surface (" + e.getMessage() + "): frames are drawn in software");
            return null;
        }
    }

    JComponent component() {
        return panel;
    }

    void start() {
        animator.start();
    }

    void stop() {
        animator.stop();
    }

    /** A new context: the library makes everything it draws with again. */
    @Override public void init(GLAutoDrawable drawable) {
        width = drawable.getSurfaceWidth();
        height = drawable.getSurfaceHeight();
        PlatformGlue.nativeInit(width, height);
    }

    /** Only a new size is told, as a new surface of that size. */
    @Override public void reshape(GLAutoDrawable drawable, int x, int y, int w, int h) {
        if (w == width && h == height) return;
        width = w;
        height = h;
        PlatformGlue.nativeInit(w, h);
    }

    @Override public void display(GLAutoDrawable drawable) {
        if (ended) return;
        PlatformGlue.runQueuedEvents();
        if (!PlatformGlue.nativeRender()) {
            ended = true;
            new Thread(onEnd, "zukdax-end").start();
        }
    }

    @Override public void dispose(GLAutoDrawable drawable) {}
}
