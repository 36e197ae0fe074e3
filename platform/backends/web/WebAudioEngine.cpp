/*
 * Passes music and effect requests on to the page's audio functions, giving them full file names
 * looked up from asset paths. The calls go one way: nothing comes back from the page, so the
 * playing flag and volumes kept here record what was asked for. Music is one track steered by
 * command numbers; effects are told apart by ids handed out here.
 */
#include "platform/backends/web/WebAudioEngine.h"

#include "platform/io/FileUtils.h"

extern "C" {
void zukdax_audio_preload(const char* path);
// 0 play `path` from its start, 1 stop, 2 pause, 3 resume, 4 start again from the beginning.
void zukdax_audio_music(int command, const char* path, bool loop);
void zukdax_audio_music_volume(float volume);
void zukdax_audio_effect_play(unsigned int id, const char* path, bool loop, float volume);
// 0 pause, 1 resume, 2 stop; id 0 is every effect.
void zukdax_audio_effect(int command, unsigned int id);
void zukdax_audio_effects_volume(float volume);
void zukdax_audio_unload(const char* path);
}

namespace platform {
namespace {

// The enumerators' order is the contract with the page: they count from 0, so kPlay is 0 and
// kRewind 4, as the declaration above lists them. Reordering them would send the wrong command.
enum MusicCommand { kPlay, kStop, kPause, kResume, kRewind };
enum EffectCommand { kPauseEffect, kResumeEffect, kStopEffect };

std::string fileOf(const std::string& path) { return FileUtils::shared().fullPathForFilename(path); }

}  // namespace

void WebAudioEngine::preloadBackgroundMusic(const std::string& path) { zukdax_audio_preload(fileOf(path).c_str()); }

void WebAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    // Sent before the play command, so the track starts at the stored volume even if no volume was
    // ever set.
    zukdax_audio_music_volume(mMusicVolume);
    zukdax_audio_music(kPlay, fileOf(path).c_str(), loop);
    mHasMusic = true;
    mMusicPlaying = true;
}

void WebAudioEngine::stopBackgroundMusic() {
    zukdax_audio_music(kStop, "", false);
    mMusicPlaying = false;
}

void WebAudioEngine::pauseBackgroundMusic() {
    // A second pause, or a pause after a stop, sends nothing.
    if (!mMusicPlaying) return;
    zukdax_audio_music(kPause, "", false);
    mMusicPlaying = false;
}

void WebAudioEngine::resumeBackgroundMusic() {
    if (!mHasMusic || mMusicPlaying) return;
    zukdax_audio_music(kResume, "", false);
    mMusicPlaying = true;
}

void WebAudioEngine::rewindBackgroundMusic() {
    if (mHasMusic) zukdax_audio_music(kRewind, "", false);
}

void WebAudioEngine::preloadEffect(const std::string& path) { zukdax_audio_preload(fileOf(path).c_str()); }

unsigned int WebAudioEngine::playEffect(const std::string& path, bool loop) {
    // Incrementing first makes the first id 1 and leaves 0 free to mean every effect.
    const unsigned int id = ++mLastEffect;
    zukdax_audio_effect_play(id, fileOf(path).c_str(), loop, mEffectsVolume);
    return id;
}

void WebAudioEngine::pauseEffect(unsigned int id) {
    // Without this check pauseEffect(0) would pause every effect, as 0 does in pauseAllEffects();
    // resumeEffect() and stopEffect() guard against the same.
    if (id) zukdax_audio_effect(kPauseEffect, id);
}

void WebAudioEngine::pauseAllEffects() { zukdax_audio_effect(kPauseEffect, 0); }

void WebAudioEngine::resumeEffect(unsigned int id) {
    if (id) zukdax_audio_effect(kResumeEffect, id);
}

void WebAudioEngine::resumeAllEffects() { zukdax_audio_effect(kResumeEffect, 0); }

void WebAudioEngine::stopEffect(unsigned int id) {
    if (id) zukdax_audio_effect(kStopEffect, id);
}

void WebAudioEngine::stopAllEffects() { zukdax_audio_effect(kStopEffect, 0); }

void WebAudioEngine::unloadEffect(const std::string& path) { zukdax_audio_unload(fileOf(path).c_str()); }

void WebAudioEngine::setBackgroundMusicVolume(float volume) {
    // Clamped before it is stored, so the getter returns the very value the page was given.
    mMusicVolume = clampVolume(volume);
    zukdax_audio_music_volume(mMusicVolume);
}

void WebAudioEngine::setEffectsVolume(float volume) {
    mEffectsVolume = clampVolume(volume);
    zukdax_audio_effects_volume(mEffectsVolume);
}

}  // namespace platform
