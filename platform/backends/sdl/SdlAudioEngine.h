#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"

namespace platform {

struct SdlMixerLibrary;

// Music and effects through SDL2_mixer. The music is streamed from its file and is one
// at a time; effects are decoded once per path on first use and played on mixer
// channels, an effect id standing for the channel it was started on until that channel
// starts another effect. Volumes map 0..1 onto the mixer's 0..128.
//
// SDL2_mixer is loaded and the device opened when the engine is first asked for a sound
// (or whether it has a device), not when it is made, so that a host's first frames do not
// wait for the mixer and its decoders. Without an audio device or mixer the engine stays
// silent: one log line when that is found, and every call afterwards does nothing
// (playEffect gives 0, "no effect"); the volumes are still kept. A sound file that is missing or cannot be decoded is logged once and not
// looked for again, so an effect played every frame costs no file access.
class SdlAudioEngine : public AudioEngine {
public:
    static constexpr int kChannels = 32;

    SdlAudioEngine();
    // Stops everything, frees the sounds and closes the device.
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    // Opens the device if that was not tried yet.
    bool hasDevice() { return open(); }

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void preloadEffect(const std::string& path) override;
    // 0 when nothing started: no device, an unreadable file or every channel busy.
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
    struct Sounds;

    // Loads the mixer and opens the device on the first call; whether it is open.
    bool open();

    // The music for `path`, loaded in place of the current one when it differs.
    bool loadMusic(const std::string& path);
    // The channel that `id` was started on, while no later effect took it; -1 otherwise.
    int channelOf(unsigned int id) const;
    // Marks a sound file that cannot be used, logging it the first time; returns false.
    bool reportUnusable(const std::string& path, const char* reason);

    bool mTriedOpening = false;
    bool mOpen = false;
    const SdlMixerLibrary* mMixer = nullptr;
    std::unique_ptr<Sounds> mSounds;
    std::string mMusicPath;
    bool mMusicLoops = false;
    bool mMusicStarted = false;
    float mMusicVolume = 1;
    float mEffectsVolume = 1;
    std::vector<unsigned int> mChannelEffects;  // per channel: the id last started on it
    unsigned int mLastEffectId = 0;
    std::set<std::string> mUnusable;  // paths that failed, logged once and never retried
};

}  // namespace platform
