/*
 * Checks the audio engine that makes no sound and the one that writes down its calls. The first is
 * judged by its state, so its tests call it directly and read back whether music plays, the
 * volumes and the ids handed out. The second replaces the shared engine for as long as it lives,
 * so its test calls through the shared engine and compares the record at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioEngine.h"
#include "support/RecordingAudioEngine.h"

namespace {

using platform::AudioEngine;
using platform::RecordingAudioEngine;
using platform::SilentAudioEngine;

TEST(SilentAudioEngineTest, MusicPlaysUntilPausedOrStopped) {
    using Engine = SilentAudioEngine;
    struct Step {
        const char* call;
        void (*apply)(Engine&);
        bool playing;
    };
    // The steps run in order on one engine, so each expected value depends on the calls above it.
    // Pause, resume and rewind start nothing while no music has been played; rewinding paused
    // music starts it again, but after a stop neither resume nor rewind does.
    const Step steps[] = {
        {"pause before any music", [](Engine& e) { e.pauseBackgroundMusic(); }, false},
        {"resume before any music", [](Engine& e) { e.resumeBackgroundMusic(); }, false},
        {"rewind before any music", [](Engine& e) { e.rewindBackgroundMusic(); }, false},
        {"play", [](Engine& e) { e.playBackgroundMusic("Sounds/menu.ogg", true); }, true},
        {"pause", [](Engine& e) { e.pauseBackgroundMusic(); }, false},
        {"resume", [](Engine& e) { e.resumeBackgroundMusic(); }, true},
        {"pause again", [](Engine& e) { e.pauseBackgroundMusic(); }, false},
        {"rewind while paused", [](Engine& e) { e.rewindBackgroundMusic(); }, true},
        {"stop", [](Engine& e) { e.stopBackgroundMusic(); }, false},
        {"resume after stop", [](Engine& e) { e.resumeBackgroundMusic(); }, false},
        {"rewind after stop", [](Engine& e) { e.rewindBackgroundMusic(); }, false},
        {"play while stopped", [](Engine& e) { e.playBackgroundMusic("Sounds/game.ogg", false); }, true},
    };
    Engine engine;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.call);
        step.apply(engine);
        EXPECT_EQ(engine.isBackgroundMusicPlaying(), step.playing);
    }
    // The name is that of the latest play call, not of the first one.
    EXPECT_EQ(engine.currentMusic(), "Sounds/game.ogg");
}

TEST(SilentAudioEngineTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float given;
        float kept;
    };
    // NaN compares false with both limits, so a plain clamp would let it through; here it has to
    // become 0. The other values outside the range go to the nearer end, as 2 goes to 1.
    const Case cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {NAN, 0.0f}};
    SilentAudioEngine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        engine.setBackgroundMusicVolume(c.given);
        engine.setEffectsVolume(c.given);
        EXPECT_EQ(engine.getBackgroundMusicVolume(), c.kept);
        EXPECT_EQ(engine.getEffectsVolume(), c.kept);
    }
}

TEST(SilentAudioEngineTest, EffectIdsAreDistinctAndNeverZero) {
    SilentAudioEngine engine;
    std::set<unsigned int> ids;
    // A set drops duplicates, so 100 entries after 100 calls mean that no id was given twice,
    // though the path is the same each time.
    for (int i = 0; i < 100; ++i) ids.insert(engine.playEffect("Sounds/jump.wav", false));
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_FALSE(ids.contains(0u));
}

TEST(RecordingAudioEngineTest, RecordsEveryCallInOrderWhileInstalled) {
    AudioEngine* silent = &AudioEngine::shared();
    {
        RecordingAudioEngine recorder;
        AudioEngine& audio = AudioEngine::shared();
        // If the recorder were not installed, the calls below would go to another engine and its
        // record would stay empty, so the test ends here.
        ASSERT_EQ(&audio, &recorder);
        audio.setEffectsVolume(1.0f);
        audio.setBackgroundMusicVolume(0.25f);
        audio.playBackgroundMusic("Sounds/bg.ogg", true);
        unsigned int id = audio.playEffect("Sounds/jump.wav", false);
        audio.pauseEffect(id);
        audio.pauseAllEffects();
        audio.pauseBackgroundMusic();
        // The result is dropped here, but the record keeps it after an equals sign. Music was
        // paused just before, so false is expected.
        audio.isBackgroundMusicPlaying();
        audio.resumeBackgroundMusic();
        audio.resumeEffect(id);
        audio.resumeAllEffects();
        audio.stopEffect(id);
        audio.stopAllEffects();
        audio.rewindBackgroundMusic();
        audio.stopBackgroundMusic();
        audio.preloadEffect("Sounds/die.wav");
        audio.unloadEffect("Sounds/die.wav");
        audio.preloadBackgroundMusic("Sounds/bg.ogg");
        audio.getEffectsVolume();
        audio.getBackgroundMusicVolume();
        EXPECT_EQ(recorder.calls(), (std::vector<std::string>{
                                        "setEffectsVolume(1)",
                                        "setBackgroundMusicVolume(0.25)",
                                        "playBackgroundMusic(Sounds/bg.ogg, true)",
                                        "playEffect(Sounds/jump.wav, false) = 1",
                                        "pauseEffect(1)",
                                        "pauseAllEffects()",
                                        "pauseBackgroundMusic()",
                                        "isBackgroundMusicPlaying() = false",
                                        "resumeBackgroundMusic()",
                                        "resumeEffect(1)",
                                        "resumeAllEffects()",
                                        "stopEffect(1)",
                                        "stopAllEffects()",
                                        "rewindBackgroundMusic()",
                                        "stopBackgroundMusic()",
                                        "preloadEffect(Sounds/die.wav)",
                                        "unloadEffect(Sounds/die.wav)",
                                        "preloadBackgroundMusic(Sounds/bg.ogg)",
                                        "getEffectsVolume() = 1",
                                        "getBackgroundMusicVolume() = 0.25",
                                    }));
    }
    // Destroying the recorder puts the earlier shared engine back, the same object and not a new
    // one.
    EXPECT_EQ(&AudioEngine::shared(), silent);
}

}  // namespace
