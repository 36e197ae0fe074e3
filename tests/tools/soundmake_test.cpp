#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/GeneratorTest.h"

namespace tools_tests {
namespace {

constexpr int kRate = 44100;
constexpr int kMp3FrameSamples = 1152;
const char* const kEffects[] = {"qvjump", "qvsplit", "qvhit", "qvdie", "qvcollect", "qvclick"};
const char* const kTune = "Audio/Music/qvstbg.mp3";

class SoundMakeTest : public GeneratorTest {
protected:
    int make(const fs::path& folder, const std::string& sounds = "") {
        return run(tool("soundmake/soundmake.py") + " " + quoted(folder.string()) + " " + sounds);
    }

    // The samples of an MP3 file, decoded by lame, which drops the encoder's delay and
    // padding; empty when it does not decode.
    std::vector<std::int16_t> decodeMp3(const fs::path& mp3) {
        fs::path raw = mDir / "decoded.raw";
        if (run("lame --quiet --decode -t " + quoted(mp3.string()) + " " + quoted(raw.string())) != 0) return {};
        std::string bytes = readBytes(raw);
        fs::remove(raw);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    static double rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
        double sum = 0;
        for (std::size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / double(count));
    }

    static int peak(const std::vector<std::int16_t>& samples) {
        int most = 0;
        for (std::int16_t s : samples) most = std::max(most, std::abs(int(s)));
        return most;
    }
};

TEST_F(SoundMakeTest, EffectsAreShortAudibleMp3Files) {
    ASSERT_EQ(make(mDir), 0) << output();
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        std::vector<std::int16_t> samples = decodeMp3(mDir / "Audio/SFX" / (std::string(name) + ".mp3"));
        ASSERT_FALSE(samples.empty()) << output();
        EXPECT_GE(samples.size(), kRate / 50u);
        EXPECT_LE(samples.size(), kRate * 3u / 2);
        EXPECT_GT(peak(samples), 32768 / 20);
    }
}

TEST_F(SoundMakeTest, TuneLoopsWithoutAFadeAGapOrAClick) {
    ASSERT_EQ(make(mDir, "qvstbg"), 0) << output();
    std::vector<std::int16_t> samples = decodeMp3(mDir / kTune);
    ASSERT_FALSE(samples.empty()) << output();
    // A whole number of MP3 frames: even a player that ignores the encoder's delay
    // information adds no padding of its own at the loop's end.
    EXPECT_EQ(samples.size() % kMp3FrameSamples, 0u);
    EXPECT_GE(samples.size(), 60u * kRate);
    ASSERT_GT(peak(samples), 32768 / 4);

    // Where the end meets the start, the wave moves no more than it typically does from
    // one sample to the next inside the tune.
    std::vector<int> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    const int typicalStep = steps[steps.size() / 2];
    EXPECT_LE(std::abs(samples.back() - samples.front()), typicalStep);

    // And the music plays on through the seam: the level of the first and the last 50 ms is
    // that of the rest of the tune, not a fade.
    constexpr std::size_t kWindow = kRate / 20;
    std::vector<double> levels;
    for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow) levels.push_back(rms(samples, at, kWindow));
    std::vector<double> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double typicalLevel = sorted[sorted.size() / 2];
    EXPECT_GT(rms(samples, 0, kWindow), typicalLevel / 2);
    EXPECT_GT(rms(samples, samples.size() - kWindow, kWindow), typicalLevel / 2);

    // Only the asked-for sound is made.
    EXPECT_FALSE(fs::exists(mDir / "Audio/SFX/qvjump.mp3"));
}

TEST_F(SoundMakeTest, SameParametersGiveTheSameBytes) {
    // The noisy effect and the tune are the ones that could pick up randomness.
    for (const char* run : {"a", "b"}) ASSERT_EQ(make(mDir / run, "qvhit qvstbg"), 0) << output();
    for (const char* file : {"Audio/SFX/qvhit.mp3", kTune}) {
        SCOPED_TRACE(file);
        std::string first = readBytes(mDir / "a" / file);
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, readBytes(mDir / "b" / file));
    }
}

TEST_F(SoundMakeTest, UnknownSoundMakesNothing) {
    EXPECT_NE(make(mDir / "out", "qvjump qvboing"), 0);
    EXPECT_NE(output().find("qvboing"), std::string::npos);
    EXPECT_FALSE(fs::exists(mDir / "out"));
}

TEST_F(SoundMakeTest, AMissingToolIsNamed) {
    EXPECT_NE(run("PATH=/nonexistent " + tool("soundmake/soundmake.py") + " " + quoted(mDir.string()) + " qvclick"), 0);
    EXPECT_EQ(output(), "soundmake: sox is not installed\n");
}

}  // namespace
}  // namespace tools_tests
