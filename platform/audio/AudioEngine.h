#pragma once

#include <string>

namespace platform {

// Background music and sound effects, as the game asks for them. Paths are asset names,
// resolved by the backend through FileUtils. Volumes run from 0 to 1; values outside are
// clamped. Effect ids are never 0, so 0 can stand for "no effect".
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The installed engine; a silent one that only keeps state when none is installed.
    static AudioEngine& shared();
    // Installs an engine (not owned); nullptr restores the silent one. Returns the previous
    // one, nullptr when it was the silent one.
    static AudioEngine* setShared(AudioEngine* engine);

    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // Starts the current music again from its beginning.
    virtual void rewindBackgroundMusic() = 0;
    // True while music plays: not stopped, not paused.
    virtual bool isBackgroundMusicPlaying() const = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual unsigned int playEffect(const std::string& path, bool loop) = 0;
    virtual void pauseEffect(unsigned int id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeEffect(unsigned int id) = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void unloadEffect(const std::string& path) = 0;

    virtual float getBackgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // `volume` within 0 to 1; NaN gives 0.
    static float clampVolume(float volume);
};

}  // namespace platform
