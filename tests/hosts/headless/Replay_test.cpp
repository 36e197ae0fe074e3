/*
 * Checks that a recorded run survives being written to a file and read back, and that a file which
 * cannot be used is refused with a reason. Replay::write returns false and Replay::read returns an
 * empty optional on failure, and both then fill the error string. The second test builds its bad
 * files from one template with a single field changed, so each refusal can be traced to that
 * field.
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

TEST(ReplayTest, WhatIsWrittenIsReadBackBitForBit) {
    Replay replay;
    replay.seed = -42;
    replay.size = {1280, 720};
    replay.language = 6;
    replay.config = "/tests/handset.xml";
    replay.frames = 300;
    // One third has no exact binary or decimal form, so it comes back equal only if the file keeps
    // enough digits for a float. The key-up at frame 301 of a 300-frame run is valid: releases may
    // fall one frame after the last.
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

    // The second pass overwrites the same file with both optional settings absent, which must come
    // back as absent. For the language that is not the same as 0, which is a valid number in a
    // recording.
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
    // A recording of 10 frames at 800x480 with one field changed; every number must keep the
    // command line's bounds.
    auto recording = [](const std::string& field, const std::string& value) {
        // Values are JSON text put in as they are, so a string carries its own quotes. The table
        // is built anew on each call, so a change does not reach the next case.
        std::string fields[][2] = {{"format", "\"zukdax-replay\""}, {"version", "1"}, {"seed", "1"},
                                   {"width", "800.0"}, {"height", "480.0"}, {"frames", "10"},
                                   {"inputs", "[]"}};
        std::string text = "{";
        // v is a reference into the table, so the assignment below changes the text that is then
        // written out.
        for (auto& [name, v] : fields) {
            if (name == field) v = value;
            // The text is longer than the opening brace once a field has been added, and from then
            // on a comma goes in front.
            text += (text.size() > 1 ? ", \"" : "\"") + name + "\": " + v;
        }
        // The language is optional and so has no row in the table; it is added only when a case
        // asks for it.
        if (field == "language") text += ", \"language\": " + value;
        return text + "}";
    };
    // Wraps the entry in a list of one, which is why the reasons below speak of input 1.
    auto input = [&](const std::string& entry) { return recording("inputs", "[" + entry + "]"); };
    struct Case {
        std::string text;
        const char* reason;
    };
    // With 10 frames an input may be at frame 11 at the latest, for releases after the last frame,
    // so 12 is refused. The seed 18446744073709551615 is 2^64 - 1, past the largest signed 64-bit
    // number. 1e30 and -1e300 are whole numbers too, but far out of range.
    for (const Case& c : std::vector<Case>{
             {"not json at all", "is unusable"},
             {R"({"format": "something else", "version": 1})", "not a replay of version 1"},
             {recording("version", "2"), "not a replay of version 1"},
             {recording("version", "1e30"), "not a replay of version 1"},
             {recording("frames", "2147483647"), "\"frames\" needs a whole number from 1 to 100000000, got 2147483647"},
             {recording("frames", "0"), "\"frames\" needs a whole number from 1 to 100000000, got 0"},
             {recording("frames", "\"ten\""), "\"frames\" needs a whole number from 1 to 100000000, got \"ten\""},
             {recording("width", "1e10"), "\"width\" needs a whole number from 1 to 16384, got 10000000000.0"},
             {recording("width", "0"), "\"width\" needs a whole number from 1 to 16384, got 0"},
             {recording("height", "480.5"), "\"height\" needs a whole number from 1 to 16384, got 480.5"},
             {recording("height", "-1e300"), "\"height\" needs a whole number from 1 to 16384"},
             {recording("seed", "1e30"), "\"seed\" needs a whole number from -9223372036854775808 to 9223372036854775807"},
             {recording("seed", "18446744073709551615"), "\"seed\" needs a whole number"},
             {recording("language", "7"), "\"language\" needs a whole number from 0 to 6, got 7"},
             {recording("inputs", "{}"), "\"inputs\" needs a list, got {}"},
             {input(R"({"frame": 12, "kind": "key-down", "code": 4})"),
              "input 1: \"frame\" needs a whole number from 1 to 11, got 12"},
             {input(R"({"frame": 0, "kind": "key-down", "code": 4})"), "input 1: \"frame\" needs a whole number from 1 to 11"},
             {input(R"({"frame": 2, "kind": "key-down", "code": -1})"), "input 1: \"code\" needs a whole number from 0 to"},
             {input(R"({"frame": 2, "kind": "touch-down", "id": 0.5, "x": 1, "y": 1})"), "\"id\" needs a whole number"},
             {input(R"({"frame": 2, "kind": "touch-down", "id": 0, "x": 1e300, "y": 1})"),
              "input 1: \"x\" needs a finite number, got 1e+300"},
             {input(R"({"frame": 2, "kind": "swipe"})"), "input 1: an input of unknown kind \"swipe\""},
             {input(R"({"frame": 2, "kind": "touch-down", "id": 0})"), "input 1: "},
         }) {
        const std::string path = support::tempPath("bad.json");
        std::ofstream(path) << c.text;
        std::string error;
        EXPECT_FALSE(Replay::read(path, error)) << c.text;
        // The message must begin with the path and this wording; the reason may stand anywhere
        // after it.
        EXPECT_EQ(error.rfind("the replay " + path + " is unusable: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The host reports an error as one line, so the reason may not bring in a line break, even
        // when the text is not JSON.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        std::remove(path.c_str());
    }
    // A file that cannot be opened has its own message, without the "is unusable" wording used for
    // bad contents.
    std::string error;
    EXPECT_FALSE(Replay::read("/no/such/run.json", error));
    EXPECT_EQ(error, "cannot read the replay /no/such/run.json");
}

}  // namespace
