package net.zukdax.game;

import java.awt.Color;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.Rectangle;
import java.awt.RenderingHints;
import java.awt.event.KeyAdapter;
import java.awt.event.KeyEvent;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.lang.reflect.InvocationTargetException;
import java.util.HashSet;
import java.util.Set;
import javax.swing.JEditorPane;
import javax.swing.JFrame;
import javax.swing.JLayeredPane;
import javax.swing.JPanel;
import javax.swing.JScrollBar;
import javax.swing.JScrollPane;
import javax.swing.SwingUtilities;
import net.zukdax.platform.PlatformGlue;

/**
 * The desktop activity's window: the library draws into its GL ES surface (JOGL's panel,
 * beneath this one), or, where there is none or the property "zukdax.surface" is
 * "software", this panel shows each frame the library draws offscreen; it draws the
 * advertisement placeholders and the help page over the frames, and sends mouse, keys,
 * focus, minimise and restore to the library on its GL thread, as the Android activity would.
 */
final class GameWindow extends JPanel implements YivWebView.Surface {
    private static final long serialVersionUID = 1L;
    static final int WIDTH = 800;
    static final int HEIGHT = 480;
    private static final long FRAME_NANOS = 1_000_000_000L / 60;

    private final int frameWidth;
    private final int frameHeight;
    private final GlSurface gl;
    private final BufferedImage frame;
    private final int[] pixels;
    private final Set<Integer> keysDown = new HashSet<>();
    private final JLayeredPane layers = new JLayeredPane();
    private JScrollPane help;
    private volatile JFrame window;
    private volatile boolean running = true;

    private GameWindow(int width, int height) {
        frameWidth = width;
        frameHeight = height;
        gl = "software".equals(System.getProperty("zukdax.surface")) ? null : GlSurface.create(this::end);
        frame = gl == null ? new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB) : null;
        pixels = gl == null ? new int[width * height] : null;
        setPreferredSize(new Dimension(width, height));
        setOpaque(gl == null);
        setFocusable(true);
    }

    static void open(int width, int height) {
        GameWindow game = new GameWindow(width, height);
        SwingUtilities.invokeLater(game::showWindow);
        if (game.gl == null) new Thread(game::glLoop, "zukdax-gl").start();
    }

    private void showWindow() {
        window = new JFrame("Zuk & Dax");
        window.setDefaultCloseOperation(JFrame.DISPOSE_ON_CLOSE);
        layers.setPreferredSize(new Dimension(frameWidth, frameHeight));
        setBounds(0, 0, frameWidth, frameHeight);
        if (gl != null) {
            gl.component().setBounds(0, 0, frameWidth, frameHeight);
            layers.add(gl.component(), JLayeredPane.DEFAULT_LAYER);
        }
        // Over the GL surface: input and the placeholders.
        layers.add(this, Integer.valueOf(JLayeredPane.DEFAULT_LAYER + 1));
        window.setContentPane(layers);
        window.setResizable(false);
        window.pack();
        window.setLocationRelativeTo(null);
        forwardInput(window);
        YivWebView.setSurface(this);
        window.setVisible(true);
        requestFocusInWindow();
        if (gl != null) gl.start();
    }

    private void forwardInput(JFrame window) {
        MouseAdapter mouse = new MouseAdapter() {
            @Override public void mousePressed(MouseEvent e) { touch(e, 0); }
            @Override public void mouseDragged(MouseEvent e) { touch(e, 1); }
            @Override public void mouseReleased(MouseEvent e) { touch(e, 2); }
        };
        addMouseListener(mouse);
        addMouseMotionListener(mouse);
        addKeyListener(new KeyAdapter() {
            @Override public void keyPressed(KeyEvent e) {
                int code = androidKey(e.getKeyCode());
                if (code == PAUSE_RUN) PlatformGlue.queueEvent(GameActivity::OnWindowsFocusChanged);
                else if (code != 0 && keysDown.add(code)) PlatformGlue.queueEvent(() -> PlatformGlue.nativeKeyDown(code));
            }
            @Override public void keyReleased(KeyEvent e) {
                int code = androidKey(e.getKeyCode());
                if (code != 0 && keysDown.remove(code)) PlatformGlue.queueEvent(() -> PlatformGlue.nativeKeyUp(code));
            }
        });
        window.addWindowFocusListener(new WindowAdapter() {
            @Override public void windowGainedFocus(WindowEvent e) { PlatformGlue.queueEvent(GameActivity::OnWindowsFocusChanged); }
            @Override public void windowLostFocus(WindowEvent e) { PlatformGlue.queueEvent(GameActivity::OnWindowsFocusChanged); }
        });
        window.addWindowListener(new WindowAdapter() {
            @Override public void windowIconified(WindowEvent e) { PlatformGlue.queueEvent(PlatformGlue::nativeOnPause); }
            @Override public void windowDeiconified(WindowEvent e) { PlatformGlue.queueEvent(PlatformGlue::nativeOnResume); }
            @Override public void windowClosed(WindowEvent e) {
                running = false;
                if (gl != null) new Thread(GameWindow.this::end, "zukdax-end").start();
            }
        });
    }

    private void touch(MouseEvent e, int phase) {
        if (!SwingUtilities.isLeftMouseButton(e)) return;
        float x = e.getX() * (float) frameWidth / Math.max(1, getWidth());
        float y = e.getY() * (float) frameHeight / Math.max(1, getHeight());
        PlatformGlue.queueEvent(() -> {
            if (phase == 0) PlatformGlue.nativeTouchesBegin(0, x, y);
            else if (phase == 1) PlatformGlue.nativeTouchesMove(0, x, y);
            else PlatformGlue.nativeTouchesEnd(0, x, y);
        });
    }

    /**
     * Not a key code: P and Pause ask the game to pause as a focus change does, which pauses
     * a run and leaves every other screen alone (the handset codes 104 and 105, on F2 and F3,
     * are the back key outside a run and end the program on the main menu).
     */
    static final int PAUSE_RUN = -1;

    /** The README's key table: arrows, select, pause, handset keys, back and menu. 0 for other keys. */
    static int androidKey(int awtKey) {
        switch (awtKey) {
            case KeyEvent.VK_UP: return 19;
            case KeyEvent.VK_DOWN: return 20;
            case KeyEvent.VK_LEFT: return 21;
            case KeyEvent.VK_RIGHT: return 22;
            case KeyEvent.VK_ENTER: return 51;
            case KeyEvent.VK_SPACE: return 99;
            case KeyEvent.VK_P: case KeyEvent.VK_PAUSE: return PAUSE_RUN;
            case KeyEvent.VK_F2: return 104;
            case KeyEvent.VK_F3: return 105;
            case KeyEvent.VK_ESCAPE: case KeyEvent.VK_BACK_SPACE: return 4;
            case KeyEvent.VK_M: case KeyEvent.VK_F1: return 82;
            default: return 0;
        }
    }

    /**
     * The GL thread: surface creation, then queued work and one frame every 1/60 s, until the
     * window is closed or the game ends the application; then the window goes and the
     * process ends with status 0, as the activity finishes.
     */
    private void glLoop() {
        PlatformGlue.nativeInit(frameWidth, frameHeight);
        long next = System.nanoTime();
        while (running) {
            PlatformGlue.runQueuedEvents();
            if (!PlatformGlue.nativeRender()) break;
            if (PlatformGlue.nativeReadPixels(pixels)) {
                synchronized (frame) {
                    frame.setRGB(0, 0, frameWidth, frameHeight, pixels, 0, frameWidth);
                }
                repaint();
            }
            next += FRAME_NANOS;
            long wait = next - System.nanoTime();
            if (wait > 0) sleep(wait);
            else next = System.nanoTime();
        }
        closeWindow();
        System.exit(0);
    }

    /** The GL surface's end: its frames stop, then the window goes and the process ends. */
    private void end() {
        gl.stop();
        closeWindow();
        System.exit(0);
    }

    private void closeWindow() {
        try {
            SwingUtilities.invokeAndWait(() -> {
                if (window != null) window.dispose();
            });
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        } catch (InvocationTargetException e) {
            System.err.println("zukdax: the window could not be closed: " + e.getCause());
        }
    }

    private static void sleep(long nanos) {
        try {
            Thread.sleep(nanos / 1_000_000, (int) (nanos % 1_000_000));
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    @Override protected void paintComponent(Graphics g) {
        Graphics2D g2 = (Graphics2D) g;
        g2.setRenderingHint(RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
        if (frame != null) {
            synchronized (frame) {
                g2.drawImage(frame, 0, 0, getWidth(), getHeight(), null);
            }
        }
        Rectangle banner = YivIntegratedAds.visibleBanner();
        if (banner != null) placeholder(g2, banner, YivIntegratedAds.bannerLabel());
        if (YivIntegratedAds.interstitialShowing())
            placeholder(g2, new Rectangle(0, 0, getWidth(), getHeight()), "Interstitial advertisement");
    }

    private static void placeholder(Graphics2D g, Rectangle area, String label) {
        g.setColor(new Color(240, 240, 240, 230));
        g.fillRect(area.x, area.y, area.width, area.height);
        g.setColor(Color.DARK_GRAY);
        g.drawRect(area.x, area.y, area.width - 1, area.height - 1);
        g.setFont(new Font(Font.SANS_SERIF, Font.PLAIN, Math.max(10, Math.min(18, area.height / 2))));
        g.drawString(label, area.x + 6, area.y + area.height / 2 + 5);
    }

    @Override public void showPage(Rectangle area, String address) {
        SwingUtilities.invokeLater(() -> {
            closeHelp();
            JEditorPane page = new JEditorPane();
            page.setEditable(false);
            try {
                page.setPage(address);
            } catch (IOException e) {
                page.setContentType("text/plain");
                page.setText("The help page " + address + " cannot be read.");
            }
            help = new JScrollPane(page);
            help.setBounds(area);
            layers.add(help, JLayeredPane.PALETTE_LAYER);
            layers.revalidate();
            layers.repaint();
        });
    }

    @Override public void closePage() {
        SwingUtilities.invokeLater(this::closeHelp);
    }

    private void closeHelp() {
        if (help == null) return;
        layers.remove(help);
        help = null;
        layers.repaint();
        requestFocusInWindow();
    }

    @Override public void scrollPage(boolean up) {
        SwingUtilities.invokeLater(() -> {
            if (help == null) return;
            JScrollBar bar = help.getVerticalScrollBar();
            int step = Math.max(1, help.getViewport().getHeight() / 4);
            bar.setValue(bar.getValue() + (up ? -step : step));
        });
    }
}
