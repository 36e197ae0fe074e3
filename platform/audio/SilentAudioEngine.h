#pragma once

#include "platform/audio/AudioEngine.h"

namespace platform {

// Plays nothing and keeps the state a real engine would report: the music's play and pause
// state, the volumes and the effect ids. Used when no device is present and under tests.
class SilentAudioEngine : public AudioEngine {
public:
    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop) override;
    void pauseEffect(unsigned int id) override;
    void pauseAllEffects() override;
    void resumeEffect(unsigned int id) override;
    void resumeAllEffects() override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void unloadEffect(const std::string& path) override;

    float getBackgroundMusicVolume() const override { return mMusicVolume; }
    void setBackgroundMusicVolume(float volume) override;
    float getEffectsVolume() const override { return mEffectsVolume; }
    void setEffectsVolume(float volume) override;

    const std::string& currentMusic() const { return mMusic; }

private:
    std::string mMusic;
    bool mMusicStarted = false;
    bool mMusicPaused = false;
    float mMusicVolume = 1;
    float mEffectsVolume = 1;
    unsigned int mLastEffectId = 0;
};

}  // namespace platform
