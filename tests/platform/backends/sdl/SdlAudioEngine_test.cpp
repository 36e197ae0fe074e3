/*
 * Runs the SDL audio engine against SDL's dummy driver or a driver that does not exist, and
 * compares its answers with what SDL_mixer itself reports. The fixture writes a short sound file
 * into a directory of its own before each test and removes it afterwards. The driver is chosen
 * through an environment variable, so a test has to set it before the engine opens the device.
 * Sounds that must still be playing at a check are looped, since a tenth of a second could be over
 * by then.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backends/sdl/SdlAudioEngine.h"
#include "platform/base/RecordingLogSink.h"

namespace {

using platform::RecordingLogSink;
using platform::SdlAudioEngine;

namespace fs = std::filesystem;

// A tenth of a second of a square wave, 16-bit mono: enough for the mixer to decode.
void writeWave(const fs::path& path) {
    constexpr std::uint32_t kRate = 22050, kSamples = kRate / 10;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first eight bytes of the file: the header is 44 bytes, so 36
    // are added to the 4410 bytes of the 2205 samples.
    u32(36 + kSamples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(kSamples * 2);
    // The sign flips every 50 samples, so a period is 100 samples, about 220 Hz. 0xE000 is -0x2000
    // when read as a signed sample.
    for (std::uint32_t i = 0; i < kSamples; ++i) u16((i / 50) % 2 ? 0x2000 : 0xE000);
}

class SdlAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs that go on at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("sdl_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        sound = (dir / "beep.wav").string();
        writeWave(sound);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The dummy driver mixes into nothing but runs the mixer for real.
    static void useDummyDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    static void useNoDevice() { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }

    fs::path dir;
    std::string sound;
};

TEST_F(SdlAudioEngineTest, MusicIsStreamedLoopedPausedResumedAndStopped) {
    useDummyDevice();
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.hasDevice());

    engine.playBackgroundMusic(sound, true);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());

    engine.pauseBackgroundMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());
    engine.resumeBackgroundMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());

    engine.stopBackgroundMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    engine.resumeBackgroundMusic();
    engine.rewindBackgroundMusic();
    EXPECT_FALSE(engine.isBackgroundMusicPlaying()) << "stopped music stays stopped";

    engine.playBackgroundMusic(sound, true);
    engine.pauseBackgroundMusic();
    engine.rewindBackgroundMusic();
    EXPECT_TRUE(engine.isBackgroundMusicPlaying()) << "rewinding starts the music again";
}

TEST_F(SdlAudioEngineTest, EffectsShareOneDecodedSoundAndAnswerToTheirIds) {
    useDummyDevice();
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.hasDevice());

    engine.preloadEffect(sound);
    const unsigned first = engine.playEffect(sound, true);
    const unsigned second = engine.playEffect(sound, true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    // Mix_Playing(-1) counts the channels in use, and a paused channel still counts as playing, so
    // pauses are read from Mix_Paused(-1).
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_GetChunk(0), Mix_GetChunk(1)) << "decoded once for the path";

    engine.pauseEffect(first);
    EXPECT_EQ(Mix_Paused(-1), 1);
    engine.pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 2);
    engine.resumeEffect(second);
    EXPECT_EQ(Mix_Paused(-1), 1);
    engine.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);

    engine.stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    engine.stopEffect(first);
    engine.pauseEffect(first);
    EXPECT_EQ(Mix_Paused(-1), 0) << "a stopped effect's id reaches nothing";

    // The channel of the stopped effect is taken by a new one: the old id no longer names it.
    const unsigned third = engine.playEffect(sound, true);
    engine.stopEffect(first);
    // The second and third effects are left. Had the old id reached the reused channel, the count
    // would be 1.
    EXPECT_EQ(Mix_Playing(-1), 2);

    engine.unloadEffect(sound);
    EXPECT_EQ(Mix_Playing(-1), 0) << "an unloaded sound stops playing first";
    // The unloading has already ended this effect, so its id must be accepted and do nothing.
    engine.stopEffect(third);
    EXPECT_NE(engine.playEffect(sound, false), 0u) << "decoded again after unloading";
    engine.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioEngineTest, VolumesMapOntoTheMixerRange) {
    useDummyDevice();
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.hasDevice());
    struct Case {
        float given;
        float kept;
        int mixer;
    };
    // SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64. Values outside 0 to 1 are clamped
    // before they are kept.
    for (const Case& c : {Case{1, 1, 128}, Case{0.5f, 0.5f, 64}, Case{0, 0, 0}, Case{2, 1, 128}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.given);
        engine.setBackgroundMusicVolume(c.given);
        engine.setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(engine.getBackgroundMusicVolume(), c.kept);
        EXPECT_FLOAT_EQ(engine.getEffectsVolume(), c.kept);
        // Passing -1 as the volume asks for the current one without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer);
        EXPECT_EQ(Mix_Volume(-1, -1), c.mixer);
    }
}

TEST_F(SdlAudioEngineTest, AnUnusableSoundFileIsLoggedOncePerFile) {
    useDummyDevice();
    fs::path notSound = dir / "notes.wav";
    std::ofstream(notSound) << "not a sound";
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.hasDevice());
    // The sink starts after the device is open, so the lines counted are about files.
    RecordingLogSink log;

    const std::string missing = (dir / "missing.mp3").string();
    EXPECT_EQ(engine.playEffect(missing, false), 0u);
    engine.preloadEffect(missing);
    EXPECT_EQ(engine.playEffect(missing, false), 0u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find(missing), std::string::npos);
    // It is not looked for again: a sound played every frame costs no file access.
    fs::copy_file(sound, missing);
    EXPECT_EQ(engine.playEffect(missing, false), 0u);

    engine.playBackgroundMusic(notSound.string(), true);
    engine.playEffect(notSound.string(), false);
    engine.playBackgroundMusic((dir / "gone.mp3").string(), true);
    engine.playBackgroundMusic((dir / "gone.mp3").string(), true);
    // One line each for the missing file, the file that is no sound and the music that is gone.
    // The second was tried as music and as an effect, and still gave one line.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());
}

TEST_F(SdlAudioEngineTest, WithoutADeviceEveryCallIsHarmlessAndOneLineIsLogged) {
    useNoDevice();
    RecordingLogSink log;
    SdlAudioEngine engine;
    EXPECT_FALSE(engine.hasDevice());
    ASSERT_EQ(log.lines().size(), 1u);

    engine.preloadBackgroundMusic(sound);
    engine.playBackgroundMusic(sound, true);
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());
    engine.pauseBackgroundMusic();
    engine.resumeBackgroundMusic();
    engine.rewindBackgroundMusic();
    engine.stopBackgroundMusic();

    engine.preloadEffect(sound);
    EXPECT_EQ(engine.playEffect(sound, true), 0u);
    // The missing file adds no line here: without a device the count stays at 1 to the end.
    EXPECT_EQ(engine.playEffect((dir / "missing.mp3").string(), true), 0u);
    engine.pauseEffect(1);
    engine.pauseAllEffects();
    engine.resumeEffect(1);
    engine.resumeAllEffects();
    engine.stopEffect(1);
    engine.stopAllEffects();
    engine.unloadEffect(sound);

    engine.setBackgroundMusicVolume(0.25f);
    engine.setEffectsVolume(0.75f);
    EXPECT_FLOAT_EQ(engine.getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(engine.getEffectsVolume(), 0.75f);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SdlAudioEngineTest, TheDeviceIsOpenedOnlyWhenASoundIsFirstAskedFor) {
    useDummyDevice();
    SdlAudioEngine engine;
    engine.setEffectsVolume(0.5f);
    engine.stopAllEffects();
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());
    // This test does not ask hasDevice() first, because that would open the device. The check also
    // relies on earlier engines in the same process having shut SDL audio down.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "made, given a volume and stopped: nothing opened";
    EXPECT_NE(engine.playEffect(sound, false), 0u);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // The mixer opens at full volume, 128, so 64 shows that the kept 0.5 was applied on opening.
    EXPECT_EQ(Mix_Volume(-1, -1), 64) << "the volume given before the opening";
}

}  // namespace
