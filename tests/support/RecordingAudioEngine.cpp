/*
 * Logs audio calls as text and forwards them to the silent engine, whose state supplies the
 * answers. The constructor puts the recorder in the shared engine slot and the destructor puts the
 * earlier engine back, so nested recorders must end in reverse order. Commands are logged before
 * they are forwarded. Queries and playEffect are forwarded first, because their line ends with the
 * result.
 */
#include "support/RecordingAudioEngine.h"

#include <cstdio>

namespace platform {
namespace {

const char* flag(bool value) { return value ? "true" : "false"; }

// %g drops trailing zeros, so 0.5 reads "0.5" and 1.0 reads "1", which keeps expected lines short.
// It keeps six significant digits, so volumes that differ only beyond that look the same in the
// log.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

RecordingAudioEngine::RecordingAudioEngine() : mPrevious(AudioEngine::setShared(this)) {}

// The previous engine is only pointed to, not owned, so it must outlive this recorder.
RecordingAudioEngine::~RecordingAudioEngine() { AudioEngine::setShared(mPrevious); }

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& path) {
    record("preloadBackgroundMusic(" + path + ")");
    SilentAudioEngine::preloadBackgroundMusic(path);
}

// The path goes into the line as it is, without quotes or escaping, so an expected line must spell
// it exactly as the caller did.
void RecordingAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic(" + path + ", " + flag(loop) + ")");
    SilentAudioEngine::playBackgroundMusic(path, loop);
}

void RecordingAudioEngine::stopBackgroundMusic() {
    record("stopBackgroundMusic()");
    SilentAudioEngine::stopBackgroundMusic();
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic()");
    SilentAudioEngine::pauseBackgroundMusic();
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic()");
    SilentAudioEngine::resumeBackgroundMusic();
}

void RecordingAudioEngine::rewindBackgroundMusic() {
    record("rewindBackgroundMusic()");
    SilentAudioEngine::rewindBackgroundMusic();
}

// Asking adds a line even though the method is const, so a test that queries the engine itself
// will find its own question in calls().
bool RecordingAudioEngine::isBackgroundMusicPlaying() const {
    bool playing = SilentAudioEngine::isBackgroundMusicPlaying();
    record(std::string("isBackgroundMusicPlaying() = ") + flag(playing));
    return playing;
}

void RecordingAudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect(" + path + ")");
    SilentAudioEngine::preloadEffect(path);
}

// The id comes from the silent engine and is written into the line, so a test can match it with a
// later line such as "stopEffect(1)".
unsigned int RecordingAudioEngine::playEffect(const std::string& path, bool loop) {
    unsigned int id = SilentAudioEngine::playEffect(path, loop);
    record("playEffect(" + path + ", " + flag(loop) + ") = " + std::to_string(id));
    return id;
}

void RecordingAudioEngine::pauseEffect(unsigned int id) {
    record("pauseEffect(" + std::to_string(id) + ")");
    SilentAudioEngine::pauseEffect(id);
}

void RecordingAudioEngine::pauseAllEffects() {
    record("pauseAllEffects()");
    SilentAudioEngine::pauseAllEffects();
}

void RecordingAudioEngine::resumeEffect(unsigned int id) {
    record("resumeEffect(" + std::to_string(id) + ")");
    SilentAudioEngine::resumeEffect(id);
}

void RecordingAudioEngine::resumeAllEffects() {
    record("resumeAllEffects()");
    SilentAudioEngine::resumeAllEffects();
}

void RecordingAudioEngine::stopEffect(unsigned int id) {
    record("stopEffect(" + std::to_string(id) + ")");
    SilentAudioEngine::stopEffect(id);
}

void RecordingAudioEngine::stopAllEffects() {
    record("stopAllEffects()");
    SilentAudioEngine::stopAllEffects();
}

void RecordingAudioEngine::unloadEffect(const std::string& path) {
    record("unloadEffect(" + path + ")");
    SilentAudioEngine::unloadEffect(path);
}

float RecordingAudioEngine::getBackgroundMusicVolume() const {
    float volume = SilentAudioEngine::getBackgroundMusicVolume();
    record("getBackgroundMusicVolume() = " + number(volume));
    return volume;
}

// Logs the volume as the caller passed it; the line from getBackgroundMusicVolume shows what the
// silent engine reports back.
void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    record("setBackgroundMusicVolume(" + number(volume) + ")");
    SilentAudioEngine::setBackgroundMusicVolume(volume);
}

float RecordingAudioEngine::getEffectsVolume() const {
    float volume = SilentAudioEngine::getEffectsVolume();
    record("getEffectsVolume() = " + number(volume));
    return volume;
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume(" + number(volume) + ")");
    SilentAudioEngine::setEffectsVolume(volume);
}

}  // namespace platform
