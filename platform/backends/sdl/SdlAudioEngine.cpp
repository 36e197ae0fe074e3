/*
 * Plays music and effects through SDL's mixer, opened by the first call that plays or preloads
 * something. Effects stay cached by path until unloaded, while one piece of music is held at a
 * time. Each channel remembers the id of the effect last put on it, and that is how later calls
 * with an id find their channel. Without a device nothing sounds and effects get id 0, but the
 * volumes are still kept.
 */
#include "platform/backends/sdl/SdlAudioEngine.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/backends/sdl/SdlMixerLibrary.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "SdlAudioEngine";

// Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

// Both kinds are owned here but have to be released with the mixer's own functions, so dropping
// this struct frees no sound by itself.
struct SdlAudioEngine::Sounds {
    Mix_Music* music = nullptr;
    std::map<std::string, Mix_Chunk*> effects;
};

SdlAudioEngine::SdlAudioEngine() : mSounds(std::make_unique<Sounds>()) {}

bool SdlAudioEngine::open() {
    // One attempt per engine: after a failure mOpen stays false and later calls return at once.
    if (mTriedOpening) return mOpen;
    mTriedOpening = true;
    mMixer = SdlMixerLibrary::get();
    if (!mMixer) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::debug(kLogTag, "No audio device, playing without sound: %s", SDL_GetError());
        return false;
    }
    mMixer->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mMixer->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::debug(kLogTag, "No audio device, playing without sound: %s", Mix_GetError());
        // Undone here because the destructor skips its clean-up while mOpen is false.
        mMixer->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mOpen = true;
    // The mixer marks a paused channel with SDL's clock, 0 meaning "not paused": a pause
    // in the clock's first millisecond would not hold.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    mMixer->AllocateChannels(kChannels);
    mChannelEffects.assign(kChannels, 0);
    // Volumes set before the mixer was open were only stored, so they are handed over now.
    mMixer->VolumeMusic(mixerVolume(mMusicVolume));
    mMixer->Volume(-1, mixerVolume(mEffectsVolume));
    return true;
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!mOpen) return;
    // Playback is halted before the sounds it reads are freed, and the mixer is closed after that.
    mMixer->HaltChannel(-1);
    mMixer->HaltMusic();
    if (mSounds->music) mMixer->FreeMusic(mSounds->music);
    for (const auto& [path, chunk] : mSounds->effects) mMixer->FreeChunk(chunk);
    mMixer->CloseAudio();
    mMixer->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Logs a path once and remembers it, so later attempts are refused without going to the disk.
// Music and effects share the set: a path that failed as one is refused as the other. The result
// is always false, for callers to return directly.
bool SdlAudioEngine::reportUnusable(const std::string& path, const char* reason) {
    if (mUnusable.insert(path).second) Log::debug(kLogTag, "Cannot play sound file %s: %s", path.c_str(), reason);
    return false;
}

bool SdlAudioEngine::loadMusic(const std::string& path) {
    if (mSounds->music && path == mMusicPath) return true;
    if (mUnusable.contains(path)) return false;
    const FileUtils& files = FileUtils::shared();
    if (!files.isFileExist(path)) return reportUnusable(path, "no such file");
    Mix_Music* music = mMixer->LoadMUS(files.fullPathForFilename(path).c_str());
    if (!music) return reportUnusable(path, Mix_GetError());
    // The old music is let go only once the new one has loaded, so a path that fails leaves it
    // playing. Preloading a different path successfully does stop it.
    if (mSounds->music) {
        mMixer->HaltMusic();
        mMixer->FreeMusic(mSounds->music);
    }
    mSounds->music = music;
    mMusicPath = path;
    // Resume and rewind do nothing until the new music is played.
    mMusicStarted = false;
    return true;
}

void SdlAudioEngine::preloadBackgroundMusic(const std::string& path) {
    if (open()) loadMusic(path);
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (!open() || !loadMusic(path)) return;
    if (mMixer->PlayMusic(mSounds->music, loop ? -1 : 0) != 0) {
        reportUnusable(path, Mix_GetError());
        return;
    }
    mMusicLoops = loop;
    mMusicStarted = true;
}

void SdlAudioEngine::stopBackgroundMusic() {
    if (!mOpen) return;
    mMixer->HaltMusic();
    mMusicStarted = false;
}

void SdlAudioEngine::pauseBackgroundMusic() {
    if (mOpen) mMixer->PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic() {
    if (mOpen && mMusicStarted) mMixer->ResumeMusic();
}

// mMusicStarted stays true when a piece runs out by itself, so a rewind then plays it again, with
// the looping it was last given.
void SdlAudioEngine::rewindBackgroundMusic() {
    if (mOpen && mMusicStarted) mMixer->PlayMusic(mSounds->music, mMusicLoops ? -1 : 0);
}

// The mixer counts paused music as playing, hence the second test.
bool SdlAudioEngine::isBackgroundMusicPlaying() const { return mOpen && mMixer->PlayingMusic() && !mMixer->PausedMusic(); }

void SdlAudioEngine::preloadEffect(const std::string& path) {
    if (!open() || mSounds->effects.contains(path) || mUnusable.contains(path)) return;
    const FileUtils& files = FileUtils::shared();
    if (!files.isFileExist(path)) {
        reportUnusable(path, "no such file");
        return;
    }
    // The file is closed here rather than by the mixer, which leaves it open when it
    // cannot tell the format.
    SDL_RWops* file = SDL_RWFromFile(files.fullPathForFilename(path).c_str(), "rb");
    Mix_Chunk* chunk = file ? mMixer->LoadWAV_RW(file, 0) : nullptr;
    if (file) SDL_RWclose(file);
    if (!chunk) {
        // Mix_GetError gives SDL's own error text, so it also covers a file that could not be
        // opened.
        reportUnusable(path, Mix_GetError());
        return;
    }
    mSounds->effects.emplace(path, chunk);
}

unsigned int SdlAudioEngine::playEffect(const std::string& path, bool loop) {
    preloadEffect(path);
    const auto it = mSounds->effects.find(path);
    // Nothing in the cache means that loading failed or no mixer is open.
    if (it == mSounds->effects.end()) return 0;
    // Channel -1 asks for a free one; when all are busy the call fails and the new effect is
    // dropped rather than cutting another off. A loop count of 0 plays once, -1 without end.
    const int channel = mMixer->PlayChannel(-1, it->second, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    // Ids wrap after four billion effects; 0 is skipped.
    if (++mLastEffectId == 0) ++mLastEffectId;
    // Replaces the id of the effect that used the channel before: if 7 gives way to 12, a late
    // stopEffect(7) finds no channel and cannot silence 12.
    mChannelEffects[channel] = mLastEffectId;
    return mLastEffectId;
}

int SdlAudioEngine::channelOf(unsigned int id) const {
    // Channels not used yet hold 0, so a search for it would wrongly find one of them.
    if (id == 0) return -1;
    const auto it = std::find(mChannelEffects.begin(), mChannelEffects.end(), id);
    return it == mChannelEffects.end() ? -1 : static_cast<int>(it - mChannelEffects.begin());
}

void SdlAudioEngine::pauseEffect(unsigned int id) {
    // Needs no test of mOpen, as an id gets into the table only by playing on an open mixer.
    if (const int channel = channelOf(id); channel >= 0) mMixer->Pause(channel);
}

void SdlAudioEngine::pauseAllEffects() {
    // Channel -1 stands for all channels, here and in the other calls on all effects.
    if (mOpen) mMixer->Pause(-1);
}

void SdlAudioEngine::resumeEffect(unsigned int id) {
    if (const int channel = channelOf(id); channel >= 0) mMixer->Resume(channel);
}

void SdlAudioEngine::resumeAllEffects() {
    if (mOpen) mMixer->Resume(-1);
}

void SdlAudioEngine::stopEffect(unsigned int id) {
    if (const int channel = channelOf(id); channel >= 0) mMixer->HaltChannel(channel);
}

void SdlAudioEngine::stopAllEffects() {
    if (mOpen) mMixer->HaltChannel(-1);
}

void SdlAudioEngine::unloadEffect(const std::string& path) {
    const auto it = mSounds->effects.find(path);
    if (it == mSounds->effects.end()) return;
    // Freeing stops the channels that play it.
    mMixer->FreeChunk(it->second);
    // The entry goes along with the chunk, as its pointer is now dangling; playing the path again
    // loads it afresh.
    mSounds->effects.erase(it);
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    mMusicVolume = clampVolume(volume);
    if (mOpen) mMixer->VolumeMusic(mixerVolume(mMusicVolume));
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    mEffectsVolume = clampVolume(volume);
    // Reaches effects already playing too; before the mixer is open the stored value waits for
    // open.
    if (mOpen) mMixer->Volume(-1, mixerVolume(mEffectsVolume));
}

}  // namespace platform
