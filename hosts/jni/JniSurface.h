#pragma once

#include <jni.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioEngine.h"

namespace platform {
class GlesRenderer;
class SdlAudioEngine;
class SdlOffscreenTarget;
class SdlPlatform;
class SdlRenderer;
}  // namespace platform

namespace jni_host {

// What the Java glue drives on the GL thread: the asset root and the device language, a
// surface of the given size, frames stepped by the real time since the last one, touches in
// surface pixels, Android key codes, pause and resume. One per process, made by the first
// glue call.
//
// When a GL ES context is current as the surface is created (a phone's GL surface), every
// frame is drawn into it by the GL ES renderer and none is copied to Java. A surface
// creation in a new context (a phone's, after its context was lost) makes everything the
// renderer held again from the platform's textures; one in the context the renderer already
// draws in (a desktop panel resized) keeps it all. With no context current, or one the renderer
// cannot draw with, each frame is drawn offscreen by SDL's software renderer for Java to
// copy out.
class JniSurface {
public:
    static JniSurface& shared();

    JniSurface();
    ~JniSurface();

    void setup(const std::string& assetRoot, int languageIndex);
    // Draws into the current GL ES context from now on, or (re)makes the offscreen picture at
    // this size; then the application's surface step.
    void surfaceCreated(int width, int height);
    // One frame; false once the application has ended (the director's end), when the
    // Java side closes its window and the process exits.
    bool render();
    // The last frame as ARGB into `pixels`, top row first; false when there is none (it was
    // drawn into the GL surface) or the array is too small.
    bool readPixels(JNIEnv* env, jintArray pixels) const;
    void touch(int phase, int id, float x, float y);
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    void pause();
    void resume();

    // Whether frames go to the GL ES context (no copies for Java).
    bool drawsWithGles() const { return mGles != nullptr; }

private:
    bool useGlesSurface(int width, int height);
    bool useSoftwareSurface(int width, int height);

    std::unique_ptr<platform::SdlPlatform> mSdl;
    std::unique_ptr<platform::SdlAudioEngine> mAudio;
    std::unique_ptr<platform::SdlOffscreenTarget> mTarget;
    std::unique_ptr<platform::SdlRenderer> mRenderer;
    std::unique_ptr<platform::GlesRenderer> mGles;
    std::optional<std::chrono::steady_clock::time_point> mLastFrame;
};

}  // namespace jni_host
