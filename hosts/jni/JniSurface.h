#pragma once

#include <jni.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioEngine.h"

namespace platform {
class SdlAudioEngine;
class SdlOffscreenTarget;
class SdlPlatform;
class SdlRenderer;
}  // namespace platform

namespace jni_host {

// What the Java glue drives on the GL thread: the asset root and the device language, a
// surface of the given size that every frame is drawn into offscreen by the SDL software
// renderer, frames stepped by the real time since the last one, touches in surface pixels,
// Android key codes, pause and resume. One per process, made by the first glue call.
class JniSurface {
public:
    static JniSurface& shared();

    JniSurface();
    ~JniSurface();

    void setup(const std::string& assetRoot, int languageIndex);
    // (Re)makes the offscreen picture at this size, then the application's surface step.
    void surfaceCreated(int width, int height);
    // One frame; false once the application has ended (the director's end), when the
    // Java side closes its window and the process exits.
    bool render();
    // The last frame as ARGB into `pixels`, top row first; false when there is none or the
    // array is too small.
    bool readPixels(JNIEnv* env, jintArray pixels) const;
    void touch(int phase, int id, float x, float y);
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    void pause();
    void resume();

private:
    std::unique_ptr<platform::SdlPlatform> mSdl;
    std::unique_ptr<platform::SdlAudioEngine> mAudio;
    std::unique_ptr<platform::SdlOffscreenTarget> mTarget;
    std::unique_ptr<platform::SdlRenderer> mRenderer;
    std::optional<std::chrono::steady_clock::time_point> mLastFrame;
};

}  // namespace jni_host
