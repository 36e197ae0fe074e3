#pragma once

#include <string>
#include <vector>

#include "platform/audio/SilentAudioEngine.h"

namespace platform {

// A silent engine that writes down every call, in order, while installed as the shared
// engine; it restores the previous engine when destroyed. Calls read like
// "playEffect(Sounds/jump.wav, false) = 1" or "setEffectsVolume(0.5)".
class RecordingAudioEngine : public SilentAudioEngine {
public:
    RecordingAudioEngine();
    ~RecordingAudioEngine() override;
    RecordingAudioEngine(const RecordingAudioEngine&) = delete;
    RecordingAudioEngine& operator=(const RecordingAudioEngine&) = delete;

    const std::vector<std::string>& calls() const { return mCalls; }
    void clear() { mCalls.clear(); }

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

    float getBackgroundMusicVolume() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getEffectsVolume() const override;
    void setEffectsVolume(float volume) override;

private:
    void record(std::string call) const { mCalls.push_back(std::move(call)); }

    AudioEngine* mPrevious;
    mutable std::vector<std::string> mCalls;  // queries are calls too
};

}  // namespace platform
