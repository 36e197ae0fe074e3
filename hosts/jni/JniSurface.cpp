/*
 * Drives the game from Java's surface, render, input and lifecycle calls through one shared
 * object. A new surface selects either the GL ES renderer or a software target with its SDL
 * renderer, not both, and hands the choice to the director; render() then steps the director by
 * the real time since the last frame. Input goes straight to the shared GLView. Pixels can be read
 * back only while the software target is in use.
 */
#include "hosts/jni/JniSurface.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/ActivityNatives.h"
#include "platform/app/Application.h"
#include "platform/backends/gles/EglContext.h"
#include "platform/backends/gles/GlesRenderer.h"
#include "platform/backends/sdl/SdlAudioEngine.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

using namespace platform;

namespace jni_host {
namespace {

constexpr const char* kLogTag = "JniSurface";
// A frame after a long stall (a debugger, a suspended process) moves the game on by this
// much at most, as a frame pacer would.
constexpr double kLongestFrame = 0.25;

}  // namespace

// The object is never deleted, so its destructor does not run at program exit.
JniSurface& JniSurface::shared() {
    static JniSurface* sSurface = new JniSurface();
    return *sSurface;
}

JniSurface::JniSurface() : mSdl(std::make_unique<SdlPlatform>()), mAudio(std::make_unique<SdlAudioEngine>()) {
    AudioEngine::setShared(mAudio.get());
}

// The body runs before mAudio is destroyed, so the shared engine pointer is cleared while the
// engine still exists.
JniSurface::~JniSurface() { AudioEngine::setShared(nullptr); }

void JniSurface::setup(const std::string& assetRoot, int languageIndex) {
    FileUtils::shared().setSearchRoot(assetRoot);
    activity_natives::setDeviceLanguage(languageIndex);
}

void JniSurface::surfaceCreated(int width, int height) {
    // Detached first, because the calls below may destroy the renderer the director holds.
    Director::shared().setRenderer(nullptr);
    const bool drawing = EglContext::anyCurrent() ? useGlesSurface(width, height) || useSoftwareSurface(width, height)
                                                  : useSoftwareSurface(width, height);
    // Without a surface the director stays without a renderer and nativeInit is not called.
    if (!drawing) return;
    if (mGles)
        Director::shared().setRenderer(mGles.get());
    else
        Director::shared().setRenderer(mRenderer.get());
    activity_natives::nativeInit(width, height);
}

bool JniSurface::useGlesSurface(int width, int height) {
    if (!mGles) {
        mGles = GlesRenderer::create(GLView::shared(), width, height);
    } else if (!mGles->madeInCurrentContext()) {
        // The context the renderer drew into is gone with the old surface.
        mGles->contextLost();
        // A renderer that cannot be restored is dropped, which sends surfaceCreated on to
        // software.
        if (!mGles->contextRestored()) mGles.reset();
    }
    if (!mGles) {
        Log::debug(kLogTag, "The GL surface cannot be drawn into: frames are drawn in software");
        return false;
    }
    mGles->setOutputSize(width, height);
    Log::debug(kLogTag, "Frames go to the %dx%d GL surface", width, height);
    // The SDL renderer goes before the target whose sdlRenderer() it was built on.
    mRenderer.reset();
    mTarget.reset();
    return true;
}

bool JniSurface::useSoftwareSurface(int width, int height) {
    mGles.reset();
    // A target of the same size is kept with its renderer; any other size replaces both.
    if (!mTarget || mTarget->width() != width || mTarget->height() != height) {
        mRenderer.reset();
        mTarget = SdlOffscreenTarget::create(width, height);
        if (!mTarget) {
            Log::debug(kLogTag, "No %dx%d surface can be made: nothing is drawn", width, height);
            return false;
        }
        mRenderer = std::make_unique<SdlRenderer>(mTarget->sdlRenderer(), GLView::shared());
    }
    return true;
}

bool JniSurface::render() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point now = Clock::now();
    double dt = Director::shared().getAnimationInterval();
    // The first frame, and the one after resume(), use the director's interval. Others use
    // measured time: 16 ms gives 0.016, a 3 s stall gives 0.25.
    if (mLastFrame) dt = std::clamp(std::chrono::duration<double>(now - *mLastFrame).count(), 0.0, kLongestFrame);
    mLastFrame = now;
    Director::shared().stepFrame(static_cast<float>(dt));
    return !Director::shared().isEnded();
}

bool JniSurface::readPixels(JNIEnv* env, jintArray pixels) const {
    if (mGles || !mTarget || !pixels) return false;
    const jsize count = static_cast<jsize>(mTarget->width()) * mTarget->height();
    // A longer array is accepted, with only its first count entries written.
    if (env->GetArrayLength(pixels) < count) return false;
    std::vector<std::uint8_t> rgba = mTarget->pixels();
    std::vector<jint> argb(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        // RGBA bytes become one ARGB int: 11 22 33 FF in hex turns into FF112233.
        argb[i] = static_cast<jint>((std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
                                    (std::uint32_t{p[1]} << 8) | p[2]);
    }
    env->SetIntArrayRegion(pixels, 0, count, argb.data());
    return true;
}

// Phases 0, 1 and 2 are begin, move and end; any other value cancels. Each call carries a single
// touch, passed as spans of length one.
void JniSurface::touch(int phase, int id, float x, float y) {
    GLView& view = GLView::shared();
    Vec2 point{x, y};
    switch (phase) {
        case 0: view.handleTouchesBegin({&id, 1}, {&point, 1}); break;
        case 1: view.handleTouchesMove({&id, 1}, {&point, 1}); break;
        case 2: view.handleTouchesEnd({&id, 1}, {&point, 1}); break;
        default: view.handleTouchesCancel({&id, 1}, {&point, 1}); break;
    }
}

void JniSurface::keyDown(int keyCode) { GLView::shared().handleKeyDown(keyCode); }

void JniSurface::keyUp(int keyCode) { GLView::shared().handleKeyUp(keyCode); }

void JniSurface::pause() {
    if (Application* app = Application::sharedApplication()) app->applicationDidEnterBackground();
    NotificationCenter::shared().postNotification("event_come_to_background");
}

void JniSurface::resume() {
    if (!Director::shared().getOpenGLView()) return;
    // Keeps the time spent in the background from being charged to the next frame.
    mLastFrame.reset();
    if (Application* app = Application::sharedApplication()) app->applicationWillEnterForeground();
}

}  // namespace jni_host
