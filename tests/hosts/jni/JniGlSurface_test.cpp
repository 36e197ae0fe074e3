#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/backends/gles/EglContext.h"
#include "platform/backends/gles/FramebufferPixels.h"
#include "platform/backends/gles/GlesOffscreenTarget.h"
#include "support/JavaVmTest.h"

namespace {

using namespace platform;

JavaVM* testVm() {
    static JavaVM* vm = support::JavaVmTest::startVm(
        {std::string("-Djava.class.path=") + ZUKDAX_JAVA_CLASSPATH, std::string("-Dzukdax.library=") + ZUKDAX_JNI_LIBRARY,
         "-Dzukdax.dataDir=" + ::testing::TempDir() + "zukdax-gl-" + std::to_string(getpid()),
         "-Djava.awt.headless=true"});
    return vm;
}

// A desktop OpenGL context current with no surface, on Mesa's surfaceless display: a GL
// context, but one whose compiler takes no GL ES shaders (their precision statements are not
// desktop GLSL 1.10). Not made, `current` stays false.
class DesktopGlContext {
public:
    DesktopGlContext() {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) return;
        mDisplay = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        if (mDisplay == EGL_NO_DISPLAY || !eglInitialize(mDisplay, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API) ||
            !eglChooseConfig(mDisplay, wanted, &config, 1, &found) || found == 0)
            return;
        mContext = eglCreateContext(mDisplay, config, EGL_NO_CONTEXT, nullptr);
        current = mContext != EGL_NO_CONTEXT && eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext);
    }
    ~DesktopGlContext() {
        if (mContext == EGL_NO_CONTEXT) return;
        eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(mDisplay, mContext);
        eglBindAPI(EGL_OPENGL_ES_API);
    }
    DesktopGlContext(const DesktopGlContext&) = delete;
    DesktopGlContext& operator=(const DesktopGlContext&) = delete;

    bool current = false;

private:
    EGLDisplay mDisplay = EGL_NO_DISPLAY;
    EGLContext mContext = EGL_NO_CONTEXT;
};

// The library as the Java side of a phone drives it, on this thread as its GL thread: the
// glue's natives called through the VM, into a GL surface the test makes (an EGL context
// with a framebuffer of the surface's size bound).
class JniGlSurfaceTest : public support::JavaVmTest {
protected:
    JniGlSurfaceTest() : JavaVmTest(testVm()) {}

    void SetUp() override {
        JavaVmTest::SetUp();
        mGlue = mEnv->FindClass("net/zukdax/platform/PlatformGlue");
        ASSERT_NE(mGlue, nullptr);
        callVoid("loadLibrary", "()V");
        // The asset folders the Java side lists, then the library's root, as the activity starts.
        jstring assets = mEnv->NewStringUTF(ZUKDAX_ASSETS);
        jclass util = mEnv->FindClass("net/zukdax/game/YIVUtil");
        ASSERT_NE(util, nullptr);
        mEnv->CallStaticVoidMethod(util, mEnv->GetStaticMethodID(util, "setAssetRoot", "(Ljava/lang/String;)V"), assets);
        mEnv->CallStaticVoidMethod(mGlue, method("nativeSetup", "(Ljava/lang/String;I)V"), assets, 0);
        ASSERT_FALSE(mEnv->ExceptionCheck());
    }
    void TearDown() override {
        mSurface.reset();
        mContext.reset();
        JavaVmTest::TearDown();
    }

    jmethodID method(const char* name, const char* signature) {
        return mEnv->GetStaticMethodID(mGlue, name, signature);
    }
    void callVoid(const char* name, const char* signature) {
        mEnv->CallStaticVoidMethod(mGlue, method(name, signature));
        ASSERT_FALSE(mEnv->ExceptionCheck()) << name;
    }

    // A new GL surface: the old one and its context are gone first, as on a phone.
    void newSurface(int width, int height) {
        mSurface.reset();
        mContext.reset();
        std::string error;
        mContext = EglContext::create(error);
        ASSERT_NE(mContext, nullptr) << error;
        mSurface = GlesOffscreenTarget::create(width, height);
        ASSERT_NE(mSurface, nullptr);
        mSurface->bind();
        mEnv->CallStaticVoidMethod(mGlue, method("nativeInit", "(II)V"), width, height);
        ASSERT_FALSE(mEnv->ExceptionCheck());
    }

    // The same surface at a new size, in the context that lives on (a desktop panel resized).
    void resizeSurface(int width, int height) {
        mSurface = GlesOffscreenTarget::create(width, height);
        ASSERT_NE(mSurface, nullptr);
        mSurface->bind();
        mEnv->CallStaticVoidMethod(mGlue, method("nativeInit", "(II)V"), width, height);
        ASSERT_FALSE(mEnv->ExceptionCheck());
    }

    // Textures, programs and buffers the current context holds (names are handed out from 1).
    static std::size_t liveGlNames() {
        std::size_t live = 0;
        for (GLuint name = 1; name < 8192; ++name) live += glIsTexture(name) + glIsProgram(name) + glIsBuffer(name);
        return live;
    }

    // Frames at about 60 a second for this long, as the GL thread renders them.
    void renderFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        do {
            ASSERT_TRUE(mEnv->CallStaticBooleanMethod(mGlue, method("nativeRender", "()Z")));
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        } while (std::chrono::steady_clock::now() < end);
    }

    // Frames until `done` holds, thirty seconds at most (a loaded machine loads slowly);
    // whether it came to hold.
    template <class Condition>
    bool renderUntil(Condition done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            renderFor(std::chrono::milliseconds(0));
            if (done()) return true;
        }
        return false;
    }

    // Whether the 800x480 menu's play button is drawn: green left of its white arrow, at
    // (445, 290) from the window's top left.
    bool playButtonShown() const {
        const std::vector<std::uint8_t> rgba = surfacePixels();
        const std::size_t at = (std::size_t(290) * 800 + 445) * 4;
        return rgba[at] < 100 && rgba[at + 1] > 170 && rgba[at + 2] < 120;
    }

    // Frames until two in a row are the same picture (a loaded machine can take longer than
    // an animation's length to draw it through), ten seconds at most.
    void renderUntilStill() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::vector<std::uint8_t> last;
        for (;;) {
            renderFor(std::chrono::milliseconds(0));
            std::vector<std::uint8_t> now = surfacePixels();
            if (now == last || std::chrono::steady_clock::now() > end) return;
            last = std::move(now);
        }
    }

    void tap(float x, float y) {
        mEnv->CallStaticVoidMethod(mGlue, method("nativeTouchesBegin", "(IFF)V"), 0, x, y);
        renderFor(std::chrono::milliseconds(0));
        mEnv->CallStaticVoidMethod(mGlue, method("nativeTouchesEnd", "(IFF)V"), 0, x, y);
    }

    std::vector<std::uint8_t> surfacePixels() const { return framebufferPixels(mSurface->width(), mSurface->height()); }

    jclass mGlue = nullptr;
    std::unique_ptr<EglContext> mContext;
    std::unique_ptr<GlesOffscreenTarget> mSurface;
};

bool black(const std::vector<std::uint8_t>& rgba, std::size_t pixel) {
    return rgba[pixel * 4] == 0 && rgba[pixel * 4 + 1] == 0 && rgba[pixel * 4 + 2] == 0;
}

TEST_F(JniGlSurfaceTest, DrawsIntoTheGlSurfaceAndSurvivesALostContextAndANewSize) {
    newSurface(800, 480);
    // The splash, the loading screen, then the menu, whose play button is green at its left.
    ASSERT_TRUE(renderUntil([&] { return playButtonShown(); })) << "the menu came";
    jintArray copy = mEnv->NewIntArray(800 * 480);
    EXPECT_FALSE(mEnv->CallStaticBooleanMethod(mGlue, method("nativeReadPixels", "([I)Z"), copy))
        << "no frame is copied for Java: it is on the GL surface";
    const std::vector<std::uint8_t> menu = surfacePixels();
    // Play, again until it takes: the menu may come before its buttons take touches.
    ASSERT_TRUE(renderUntil([&] {
        if (!playButtonShown()) return true;
        tap(480, 290);
        return false;
    })) << "the run began";
    renderFor(std::chrono::milliseconds(1000));
    tap(750, 48);  // pause
    renderFor(std::chrono::milliseconds(1000));
    renderUntilStill();
    // The pause pop-up over the run stands still.
    const std::vector<std::uint8_t> paused = surfacePixels();
    ASSERT_NE(paused, menu);
    std::size_t lit = 0;
    for (std::size_t i = 0; i < 800 * 480; ++i) lit += !black(paused, i);
    EXPECT_GT(lit, 800u * 480 * 9 / 10) << "the surface shows the game";

    newSurface(800, 480);
    renderFor(std::chrono::milliseconds(0));
    EXPECT_EQ(surfacePixels(), paused) << "every texture was made again in the new context";

    // Wider: the 800x480 design shown whole in the middle, black borders of 100 each side.
    newSurface(1000, 480);
    renderFor(std::chrono::milliseconds(0));
    const std::vector<std::uint8_t> wide = surfacePixels();
    for (std::size_t y = 0; y < 480; y += 7) {
        EXPECT_TRUE(black(wide, y * 1000 + 99) && black(wide, y * 1000 + 900)) << "borders at row " << y;
        EXPECT_TRUE(std::equal(paused.begin() + static_cast<std::ptrdiff_t>(y * 800 * 4),
                               paused.begin() + static_cast<std::ptrdiff_t>((y + 1) * 800 * 4),
                               wide.begin() + static_cast<std::ptrdiff_t>((y * 1000 + 100) * 4)))
            << "row " << y << " is the 800x480 picture's";
    }

    // Back to 800x480 in the same context: what it holds is drawn with, none made beside it.
    const std::size_t names = liveGlNames();
    resizeSurface(800, 480);
    renderFor(std::chrono::milliseconds(0));
    EXPECT_EQ(surfacePixels(), paused);
    EXPECT_EQ(liveGlNames(), names) << "textures, programs or buffers were made again in the same context";
}

// A GL context whose shaders cannot be built: the reason and the fallback, one line each, and
// frames drawn in software for Java to copy.
TEST_F(JniGlSurfaceTest, AContextWhoseShadersCannotBeBuiltIsOneLineAndSoftwareFrames) {
    const DesktopGlContext desktop;
    ASSERT_TRUE(desktop.current) << "no desktop GL context on this EGL";
    ::testing::internal::CaptureStderr();
    mEnv->CallStaticVoidMethod(mGlue, method("nativeInit", "(II)V"), 800, 480);
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(mEnv->ExceptionCheck());
    auto count = [&](const std::string& line) {
        std::size_t n = 0;
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("D/GlesRenderer: Cannot draw with GL ES: "), 1u) << log;
    EXPECT_EQ(count("D/JniSurface: The GL surface cannot be drawn into: frames are drawn in software\n"), 1u) << log;
    EXPECT_EQ(count("GL surface"), 1u) << "no frames said to go to the GL surface: " << log;

    renderFor(std::chrono::milliseconds(500));  // the splash
    jintArray frame = mEnv->NewIntArray(800 * 480);
    ASSERT_TRUE(mEnv->CallStaticBooleanMethod(mGlue, method("nativeReadPixels", "([I)Z"), frame));
    std::vector<jint> argb(800 * 480);
    mEnv->GetIntArrayRegion(frame, 0, 800 * 480, argb.data());
    const auto lit = std::count_if(argb.begin(), argb.end(), [](jint pixel) { return (pixel & 0xffffff) != 0; });
    EXPECT_GT(lit, 800 * 480 / 2) << "the software frame shows the game";
}

}  // namespace
