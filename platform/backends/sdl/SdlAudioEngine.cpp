#include "platform/backends/sdl/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "SdlAudioEngine";

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

struct SdlAudioEngine::Sounds {
    Mix_Music* music = nullptr;
    std::map<std::string, Mix_Chunk*> effects;
};

SdlAudioEngine::SdlAudioEngine() : mSounds(std::make_unique<Sounds>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::debug(kLogTag, "No audio device, playing without sound: %s", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::debug(kLogTag, "No audio device, playing without sound: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mOpen = true;
    // The mixer marks a paused channel with SDL's clock, 0 meaning "not paused": a pause
    // in the clock's first millisecond would not hold.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    Mix_AllocateChannels(kChannels);
    mChannelEffects.assign(kChannels, 0);
    Mix_VolumeMusic(mixerVolume(mMusicVolume));
    Mix_Volume(-1, mixerVolume(mEffectsVolume));
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!mOpen) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (mSounds->music) Mix_FreeMusic(mSounds->music);
    for (const auto& [path, chunk] : mSounds->effects) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioEngine::reportUnusable(const std::string& path, const char* reason) {
    if (mUnusable.insert(path).second) Log::debug(kLogTag, "Cannot play sound file %s: %s", path.c_str(), reason);
    return false;
}

bool SdlAudioEngine::loadMusic(const std::string& path) {
    if (mSounds->music && path == mMusicPath) return true;
    if (mUnusable.contains(path)) return false;
    const FileUtils& files = FileUtils::shared();
    if (!files.isFileExist(path)) return reportUnusable(path, "no such file");
    Mix_Music* music = Mix_LoadMUS(files.fullPathForFilename(path).c_str());
    if (!music) return reportUnusable(path, Mix_GetError());
    if (mSounds->music) {
        Mix_HaltMusic();
        Mix_FreeMusic(mSounds->music);
    }
    mSounds->music = music;
    mMusicPath = path;
    mMusicStarted = false;
    return true;
}

void SdlAudioEngine::preloadBackgroundMusic(const std::string& path) {
    if (mOpen) loadMusic(path);
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (!mOpen || !loadMusic(path)) return;
    if (Mix_PlayMusic(mSounds->music, loop ? -1 : 0) != 0) {
        reportUnusable(path, Mix_GetError());
        return;
    }
    mMusicLoops = loop;
    mMusicStarted = true;
}

void SdlAudioEngine::stopBackgroundMusic() {
    if (!mOpen) return;
    Mix_HaltMusic();
    mMusicStarted = false;
}

void SdlAudioEngine::pauseBackgroundMusic() {
    if (mOpen) Mix_PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic() {
    if (mOpen && mMusicStarted) Mix_ResumeMusic();
}

void SdlAudioEngine::rewindBackgroundMusic() {
    if (mOpen && mMusicStarted) Mix_PlayMusic(mSounds->music, mMusicLoops ? -1 : 0);
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const { return mOpen && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudioEngine::preloadEffect(const std::string& path) {
    if (!mOpen || mSounds->effects.contains(path) || mUnusable.contains(path)) return;
    const FileUtils& files = FileUtils::shared();
    if (!files.isFileExist(path)) {
        reportUnusable(path, "no such file");
        return;
    }
    // The file is closed here rather than by the mixer, which leaves it open when it
    // cannot tell the format.
    SDL_RWops* file = SDL_RWFromFile(files.fullPathForFilename(path).c_str(), "rb");
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
    if (file) SDL_RWclose(file);
    if (!chunk) {
        reportUnusable(path, Mix_GetError());
        return;
    }
    mSounds->effects.emplace(path, chunk);
}

unsigned int SdlAudioEngine::playEffect(const std::string& path, bool loop) {
    preloadEffect(path);
    const auto it = mSounds->effects.find(path);
    if (it == mSounds->effects.end()) return 0;
    const int channel = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    // Ids wrap after four billion effects; 0 is skipped.
    if (++mLastEffectId == 0) ++mLastEffectId;
    mChannelEffects[channel] = mLastEffectId;
    return mLastEffectId;
}

int SdlAudioEngine::channelOf(unsigned int id) const {
    if (id == 0) return -1;
    const auto it = std::find(mChannelEffects.begin(), mChannelEffects.end(), id);
    return it == mChannelEffects.end() ? -1 : static_cast<int>(it - mChannelEffects.begin());
}

void SdlAudioEngine::pauseEffect(unsigned int id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void SdlAudioEngine::pauseAllEffects() {
    if (mOpen) Mix_Pause(-1);
}

void SdlAudioEngine::resumeEffect(unsigned int id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void SdlAudioEngine::resumeAllEffects() {
    if (mOpen) Mix_Resume(-1);
}

void SdlAudioEngine::stopEffect(unsigned int id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioEngine::stopAllEffects() {
    if (mOpen) Mix_HaltChannel(-1);
}

void SdlAudioEngine::unloadEffect(const std::string& path) {
    const auto it = mSounds->effects.find(path);
    if (it == mSounds->effects.end()) return;
    // Freeing stops the channels that play it.
    Mix_FreeChunk(it->second);
    mSounds->effects.erase(it);
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    mMusicVolume = clampVolume(volume);
    if (mOpen) Mix_VolumeMusic(mixerVolume(mMusicVolume));
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    mEffectsVolume = clampVolume(volume);
    if (mOpen) Mix_Volume(-1, mixerVolume(mEffectsVolume));
}

}  // namespace platform
