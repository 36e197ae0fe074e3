#pragma once

#include <string>

#include "platform/audio/AudioEngine.h"

namespace platform {

// Music and effects through Web Audio. Sounds are decoded by the browser from the asset
// files, once per path: the page decodes every sound of the set before the game starts, so
// each is ready when first asked for; any other is decoded on first use. The browser plays
// nothing until the player first touches the page; music asked for before that starts
// then, effects asked for before that (or before their sound is decoded) are skipped. The state
// the game asks about (playing, volumes) is kept here, so it is the same with or without
// sound. Effect ids count up from 1.
class WebAudioEngine : public AudioEngine {
public:
    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return mMusicPlaying; }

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

private:
    bool mMusicPlaying = false;
    bool mHasMusic = false;
    float mMusicVolume = 1;
    float mEffectsVolume = 1;
    unsigned int mLastEffect = 0;
};

}  // namespace platform
