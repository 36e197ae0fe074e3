/*
 * Writes replays to disk and reads them back, then feeds the reader files it must turn down. The
 * format is JSON with a name, a version, the run's settings and a list of inputs. Both write() and
 * read() report failure through their result and put the reason in a string, which the tests
 * compare.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hosts/headless/Replay.h"
#include "support/TempPath.h"

namespace {

using headless::InputEvent;
using headless::Replay;

// One third and 719.99 have no short exact decimal form, so the points compare equal only if
// enough digits are written. The key release at frame 301 of a 300-frame run is valid: input still
// held after the last frame is released one frame later.
TEST(ReplayTest, WhatIsWrittenIsReadBackBitForBit) {
    Replay replay;
    replay.seed = -42;
    replay.size = {1280, 720};
    replay.language = 6;
    replay.config = "/tests/handset.xml";
    replay.frames = 300;
    replay.inputs = {
        {.frame = 2, .kind = InputEvent::Kind::TouchDown, .id = 9, .point = {1.0f / 3, 719.99f}, .code = 0},
        {.frame = 3, .kind = InputEvent::Kind::TouchUp, .id = 9, .point = {1.0f / 3, 719.99f}, .code = 0},
        {.frame = 3, .kind = InputEvent::Kind::KeyDown, .id = 0, .point = {}, .code = 23},
        {.frame = 301, .kind = InputEvent::Kind::KeyUp, .id = 0, .point = {}, .code = 23},
    };
    const std::string path = support::tempPath("run.json");
    std::string error;
    ASSERT_TRUE(replay.write(path, error)) << error;
    std::optional<Replay> back = Replay::read(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->seed, -42);
    EXPECT_EQ(back->size, replay.size);
    EXPECT_EQ(back->language, 6);
    EXPECT_EQ(back->config, replay.config);
    EXPECT_EQ(back->frames, 300);
    EXPECT_EQ(back->inputs, replay.inputs);

    // Absent values must come back absent; a language read as 0 would be a real choice, not a
    // missing one.
    replay.language.reset();
    replay.config.clear();
    ASSERT_TRUE(replay.write(path, error)) << error;
    back = Replay::read(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_FALSE(back->language);
    EXPECT_EQ(back->config, "");
    std::remove(path.c_str());

    EXPECT_FALSE(replay.write("/no/such/folder/run.json", error));
    EXPECT_EQ(error, "cannot write the recording /no/such/folder/run.json");
}

TEST(ReplayTest, AnUnusableFileIsRefusedWithTheReason) {
    // Ends inside the open JSON object, so a case adds its inputs and the closing brace. The
    // settings here are valid, which leaves the input as the sole reason for refusal.
    const std::string head =
        R"({"format": "zukdax-replay", "version": 1, "seed": 1, "width": 800, "height": 480, "frames": 10, )";
    struct Case {
        std::string text;
        const char* reason;
    };
    // With 10 frames, inputs may use frames 1 to 11, so 0 and 12 are the nearest values outside.
    // The touch-down case has an id but no position. The zero-width case has an empty input list,
    // so nothing else can be refused.
    for (const Case& c : std::vector<Case>{
             {"not json at all", "is unusable"},
             {R"({"format": "something else", "version": 1})", "not a replay of version 1"},
             {R"({"format": "zukdax-replay", "version": 2})", "not a replay of version 1"},
             {head + R"("inputs": [{"frame": 12, "kind": "key-down", "code": 4}]})", "at frame 12 outside the run"},
             {head + R"("inputs": [{"frame": 0, "kind": "key-down", "code": 4}]})", "at frame 0 outside the run"},
             {head + R"("inputs": [{"frame": 2, "kind": "swipe"}]})", "unknown kind \"swipe\""},
             {head + R"("inputs": [{"frame": 2, "kind": "touch-down", "id": 0}]})", "is unusable"},
             {R"({"format": "zukdax-replay", "version": 1, "seed": 1, "width": 0, "height": 480, "frames": 10, "inputs": []})",
              "no frames or no window"},
         }) {
        const std::string path = support::tempPath("bad.json");
        std::ofstream(path) << c.text;
        std::string error;
        EXPECT_FALSE(Replay::read(path, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        std::remove(path.c_str());
    }
    std::string error;
    EXPECT_FALSE(Replay::read("/no/such/run.json", error));
    EXPECT_EQ(error, "cannot read the replay /no/such/run.json");
}

}  // namespace
