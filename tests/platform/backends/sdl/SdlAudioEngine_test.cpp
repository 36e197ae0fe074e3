#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backends/sdl/SdlAudioEngine.h"
#include "platform/base/RecordingLogSink.h"

namespace {

using platform::RecordingLogSink;
using platform::SdlAudioEngine;

namespace fs = std::filesystem;

// 16-bit mono samples as a WAV file.
void writeWave(const fs::path& path, std::uint32_t rate, const std::vector<std::int16_t>& samples) {
    const auto bytes = std::uint32_t(samples.size() * 2);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// A tenth of a second of a square wave: enough for the mixer to decode.
void writeBeep(const fs::path& path) {
    constexpr std::uint32_t kRate = 22050;
    std::vector<std::int16_t> samples;
    for (std::uint32_t i = 0; i < kRate / 10; ++i) samples.push_back((i / 50) % 2 ? 0x2000 : -0x2000);
    writeWave(path, kRate, samples);
}

class SdlAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sdl_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        sound = (dir / "beep.wav").string();
        writeBeep(sound);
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

// The left channel of what the mixer sends to the device (16-bit stereo frames) from its
// first sound on, written on the audio thread; the count is read while it plays. The
// silence before the music starts is left out here, so a slow start cannot crowd out the
// music the test waits for.
std::vector<std::int16_t> gLeft;
std::atomic<std::size_t> gLeftCount{0};

TEST_F(SdlAudioEngineTest, LoopedMp3MusicPlaysOnWithoutAGapAtTheSeam) {
    // A tone of a whole number of MP3 frames, encoded by lame, which records its delay and
    // padding in the file for the decoder to drop.
    constexpr int kRate = 44100, kLoop = 20 * 1152;
    const fs::path wav = dir / "tone.wav", mp3 = dir / "tone.mp3";
    std::vector<std::int16_t> tone;
    for (int i = 0; i < kLoop; ++i) tone.push_back(std::int16_t(8000 * std::sin(i * 2 * M_PI * 60 / kLoop)));
    writeWave(wav, kRate, tone);
    ASSERT_EQ(std::system(("lame --quiet -b 96 -m m " + wav.string() + " " + mp3.string()).c_str()), 0)
        << "lame is needed";
    // The disk driver mixes as fast as it can into nowhere.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.hasDevice());
    gLeft.clear();
    Mix_SetPostMix(
        [](void*, Uint8* stream, int bytes) {
            const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
            for (int i = 0; i < bytes / 2; i += 2)
                if (!gLeft.empty() || samples[i] != 0) gLeft.push_back(samples[i]);
            gLeftCount = gLeft.size();
        },
        nullptr);
    engine.playBackgroundMusic(mp3.string(), true);
    for (int waited = 0; gLeftCount < 3u * kLoop && waited < 10000; ++waited) SDL_Delay(1);
    Mix_SetPostMix(nullptr, nullptr);  // waits for the mixer to leave the hook
    const std::vector<std::int16_t>& left = gLeft;
    ASSERT_GE(left.size(), 2u * kLoop + kLoop / 20);

    // The tone starts at once (no encoder delay played as silence) and every pass is the
    // first again, sample for sample: nothing is added or lost where the end meets the start.
    int loudest = 0;
    for (int i = 0; i < kLoop / 20; ++i) loudest = std::max(loudest, std::abs(int(left[i])));
    EXPECT_GT(loudest, 1000);
    int differ = 0;
    for (std::size_t i = 0; i + kLoop < left.size(); ++i) differ += std::abs(left[i + kLoop] - left[i]) > 1;
    EXPECT_EQ(differ, 0);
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
