/*
 * Holds the pointer through which callers reach audio; it is never null, as the silent engine
 * stands in when none is installed.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/SilentAudioEngine.h"

namespace platform {
namespace {
SilentAudioEngine gSilentEngine;
AudioEngine* gEngine = &gSilentEngine;
}  // namespace

AudioEngine& AudioEngine::shared() { return *gEngine; }

AudioEngine* AudioEngine::setShared(AudioEngine* engine) {
    AudioEngine* previous = gEngine == &gSilentEngine ? nullptr : gEngine;
    gEngine = engine ? engine : &gSilentEngine;
    return previous;
}

float AudioEngine::clampVolume(float volume) {
    // Negated so that NaN, which fails the comparison, ends up here too.
    if (!(volume > 0)) return 0;
    return volume < 1 ? volume : 1;
}

}  // namespace platform
