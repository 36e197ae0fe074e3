/*
 * Answers the audio calls from a few fields without making a sound: play, pause, resume and stop
 * move two flags that together say whether music counts as playing. No time passes here, so music
 * started without looping counts as playing until it is stopped or paused.
 */
#include "platform/audio/SilentAudioEngine.h"

namespace platform {

void SilentAudioEngine::preloadBackgroundMusic(const std::string&) {}

void SilentAudioEngine::playBackgroundMusic(const std::string& path, bool) {
    mMusic = path;
    mMusicStarted = true;
    mMusicPaused = false;
}

// The name is kept, so currentMusic still gives the last path after a stop.
void SilentAudioEngine::stopBackgroundMusic() {
    mMusicStarted = false;
    mMusicPaused = false;
}

// Keeps paused from being true without started: a pause with no music on leaves no trace.
void SilentAudioEngine::pauseBackgroundMusic() { mMusicPaused = mMusicStarted; }

void SilentAudioEngine::resumeBackgroundMusic() { mMusicPaused = false; }

void SilentAudioEngine::rewindBackgroundMusic() {
    if (mMusicStarted) mMusicPaused = false;
}

bool SilentAudioEngine::isBackgroundMusicPlaying() const { return mMusicStarted && !mMusicPaused; }

void SilentAudioEngine::preloadEffect(const std::string&) {}

unsigned int SilentAudioEngine::playEffect(const std::string&, bool) {
    // Ids wrap after four billion effects; 0 is skipped.
    if (++mLastEffectId == 0) ++mLastEffectId;
    return mLastEffectId;
}

void SilentAudioEngine::pauseEffect(unsigned int) {}
void SilentAudioEngine::pauseAllEffects() {}
void SilentAudioEngine::resumeEffect(unsigned int) {}
void SilentAudioEngine::resumeAllEffects() {}
void SilentAudioEngine::stopEffect(unsigned int) {}
void SilentAudioEngine::stopAllEffects() {}
void SilentAudioEngine::unloadEffect(const std::string&) {}

void SilentAudioEngine::setBackgroundMusicVolume(float volume) { mMusicVolume = clampVolume(volume); }

void SilentAudioEngine::setEffectsVolume(float volume) { mEffectsVolume = clampVolume(volume); }

}  // namespace platform
