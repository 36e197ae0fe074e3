/*
 * Checks how a list of arguments becomes either a filled HeadlessOptions or an empty result with
 * the reason in an error string. The local parse() fixes the default asset folder, so the tests
 * differ in their arguments alone. Two kinds of argument bring in a file, a script of commands and
 * a recorded run; their tests write that file to a temporary path before parsing, since parse()
 * reads it. Refusals are checked by looking for a part of the error text.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hosts/headless/HeadlessOptions.h"
#include "support/TempPath.h"

namespace {

using headless::HeadlessOptions;

// The arguments are taken by value so that a test can pass a braced list. The asset folder given
// here shows up in the result unless --assets replaces it.
std::optional<HeadlessOptions> parse(std::vector<std::string> args, std::string& error) {
    return HeadlessOptions::parse(args, "/default/assets", error);
}

TEST(HeadlessOptionsTest, DefaultsAndEveryFlag) {
    std::string error;
    std::optional<HeadlessOptions> none = parse({}, error);
    ASSERT_TRUE(none) << error;
    EXPECT_EQ(none->frames, 60);
    EXPECT_EQ(none->size, (platform::Size{800, 480}));
    EXPECT_EQ(none->seed, 1);
    EXPECT_EQ(none->assets, "/default/assets");

    // A value may follow its flag as the next argument or after an equals sign. -7 is taken as the
    // value of --seed although it starts with a dash, and the space in the screenshot path is
    // kept.
    std::optional<HeadlessOptions> all =
        parse({"--frames", "90", "--size=1024x600", "--seed", "-7", "--assets", "/a", "--tap", "3:10.5,20",
               "--key=4:51", "--key", "5:99", "--screenshot", "6:out/shot one.png"},
              error);
    ASSERT_TRUE(all) << error;
    EXPECT_EQ(all->frames, 90);
    EXPECT_EQ(all->size, (platform::Size{1024, 600}));
    EXPECT_EQ(all->seed, -7);
    EXPECT_EQ(all->assets, "/a");
    ASSERT_EQ(all->taps.size(), 1u);
    EXPECT_EQ(all->taps[0].frame, 3);
    // 10.5 has an exact float form, so comparing for equality is sound here.
    EXPECT_EQ(all->taps[0].point, (platform::Vec2{10.5f, 20}));
    // A flag given twice adds to the list in the order of the command line, so the second entry is
    // 5:99.
    ASSERT_EQ(all->keys.size(), 2u);
    EXPECT_EQ(all->keys[1].frame, 5);
    EXPECT_EQ(all->keys[1].code, 99);
    ASSERT_EQ(all->screenshots.size(), 1u);
    EXPECT_EQ(all->screenshots[0].frame, 6);
    EXPECT_EQ(all->screenshots[0].path, "out/shot one.png");
}

TEST(HeadlessOptionsTest, BadCommandLinesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;  // part of the error
    };
    // A number must use up its whole text, so 12x is refused, and 2147483647 fits an int but is
    // above the limit of 100000000. Frames are checked against the run's length: 11 is past the 10
    // given, and 61 is past the default of 60 when --frames is absent.
    for (const Case& c : std::vector<Case>{
             {{"--fast"}, "unknown flag --fast"},
             {{"--frames"}, "--frames needs a value"},
             {{"--frames", "0"}, "--frames needs a count"},
             {{"--frames", "12x"}, "--frames needs a count"},
             {{"--frames", "2147483647"}, "--frames needs a count from 1 to 100000000, got \"2147483647\""},
             {{"--size", "800"}, "--size needs WIDTHxHEIGHT"},
             {{"--size", "0x480"}, "--size needs WIDTHxHEIGHT"},
             {{"--size", "99999x480"}, "--size needs WIDTHxHEIGHT"},
             {{"--seed", "abc"}, "--seed needs a whole number"},
             {{"--tap", "5:10"}, "--tap needs FRAME:X,Y"},
             {{"--tap", "5:nan,10"}, "--tap needs FRAME:X,Y"},
             {{"--log=yes"}, "--log takes no value"},
             {{"--tap", "0:10,10"}, "frame of 1 or more"},
             {{"--key", "5:enter"}, "--key needs FRAME:CODE"},
             {{"--screenshot", "5:"}, "--screenshot needs FRAME:PATH"},
             {{"--frames", "10", "--tap", "11:1,1"}, "a tap at frame 11 comes after the last frame (10)"},
             {{"--screenshot", "61:a.png"}, "a screenshot at frame 61 comes after the last frame (60)"},
             {{"--script", "/no/such/script"}, "cannot read script /no/such/script"},
             {{"--lang", "xx"}, "--lang needs one of en zh fr it de es ru, got \"xx\""},
             {{"--lang", "english"}, "--lang needs one of"},
             {{"--renderer", "vulkan"}, "--renderer needs software or gles, got \"vulkan\""},
             {{"--autoplay=yes"}, "--autoplay takes no value"},
             {{"--replay", "/no/such/run.json"}, "cannot read the replay /no/such/run.json"},
         }) {
        // A new string for each case, so that a reason left by an earlier one cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(HeadlessOptionsTest, GameFlagsLanguageConfigurationReportBotAndRecording) {
    std::string error;
    std::optional<HeadlessOptions> none = parse({}, error);
    ASSERT_TRUE(none) << error;
    EXPECT_FALSE(none->language);
    EXPECT_EQ(none->config, "");
    EXPECT_EQ(none->report, "");
    EXPECT_FALSE(none->autoplay);
    EXPECT_FALSE(none->replay);

    // The position in this list is the number the option must hold: en is 0 and ru is 6. ZH and It
    // show that upper and lower case are both taken.
    const char* const codes[] = {"en", "ZH", "fr", "It", "de", "es", "ru"};
    for (int index = 0; index < 7; ++index) {
        std::optional<HeadlessOptions> options = parse({"--lang", codes[index]}, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->language, index) << codes[index];
    }
    std::optional<HeadlessOptions> all =
        parse({"--config", "test.xml", "--report=out.json", "--autoplay", "--record", "run.json"}, error);
    ASSERT_TRUE(all) << error;
    EXPECT_EQ(all->config, "test.xml");
    EXPECT_EQ(all->report, "out.json");
    EXPECT_TRUE(all->autoplay);
    // --autoplay alone leaves this off, while --never-jump further down turns on both.
    EXPECT_FALSE(all->neverJump);
    EXPECT_EQ(all->record, "run.json");
    std::optional<HeadlessOptions> idle = parse({"--never-jump"}, error);
    ASSERT_TRUE(idle) << error;
    EXPECT_TRUE(idle->autoplay && idle->neverJump) << "the idle player is the bot that never jumps";
}

TEST(HeadlessOptionsTest, AReplayBringsItsRunAndRefusesOtherInput) {
    // Each value set here differs from the default and from the flags passed along with the
    // replay, so the checks can tell which source won: seed 77 against 3, size 480x320 against
    // 800x480, 500 frames against 10.
    headless::Replay run;
    run.seed = 77;
    run.size = {480, 320};
    run.language = 4;
    run.config = "handset.xml";
    run.frames = 500;
    run.inputs = {{.frame = 250, .kind = headless::InputEvent::Kind::TouchDown, .id = 9, .point = {5, 6}, .code = 0}};
    const std::string path = support::tempPath("run.json");
    std::string error;
    ASSERT_TRUE(run.write(path, error)) << error;

    // --seed, --size and --frames are accepted beside --replay but give way to the recording, even
    // though --frames 10 would end before the input at frame 250. The report path is no part of a
    // recording and stays as given.
    std::optional<HeadlessOptions> options =
        parse({"--seed", "3", "--size", "800x480", "--frames", "10", "--replay", path, "--report", "r.json"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->seed, 77);
    EXPECT_EQ(options->size, (platform::Size{480, 320}));
    EXPECT_EQ(options->language, 4);
    EXPECT_EQ(options->config, "handset.xml");
    EXPECT_EQ(options->frames, 500);
    ASSERT_TRUE(options->replay);
    EXPECT_EQ(options->replay->inputs, run.inputs);
    EXPECT_EQ(options->report, "r.json");

    // The equals form keeps each flag and its value in one argument, so one string per case is
    // enough.
    for (const char* other : {"--autoplay", "--tap=2:1,1", "--key=2:4"}) {
        EXPECT_FALSE(parse({"--replay", path, other}, error)) << other;
        EXPECT_NE(error.find("--replay plays the recorded inputs only"), std::string::npos) << error;
    }
    // Removed last, because the loop above still parses with this path.
    std::remove(path.c_str());
}

class HeadlessScriptTest : public ::testing::Test {
protected:
    std::string write(const std::string& text) {
        const std::string path = support::tempPath("script.txt");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is returned.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(HeadlessScriptTest, OneCommandALineInTheWordsOfTheFlags) {
    // Comment lines and blank lines are skipped, spaces before a command do not count, and the
    // leading dashes may be left out. The screenshot at frame 30 is allowed because it falls on
    // the last frame, not after it.
    const std::string path = write(
        "# a run with one tap\n"
        "\n"
        "frames 30\n"
        "--tap 12:610,340\n"
        "   key 20:51\n"
        "screenshot 30:end.png\n");
    std::string error;
    // The script stands between two flags to show that what comes before and after it still
    // applies.
    std::optional<HeadlessOptions> options = parse({"--size", "640x480", "--script", path, "--seed", "3"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->frames, 30);
    EXPECT_EQ(options->size, (platform::Size{640, 480}));
    EXPECT_EQ(options->seed, 3);
    ASSERT_EQ(options->taps.size(), 1u);
    EXPECT_EQ(options->taps[0].frame, 12);
    ASSERT_EQ(options->keys.size(), 1u);
    EXPECT_EQ(options->keys[0].code, 51);
    ASSERT_EQ(options->screenshots.size(), 1u);
    EXPECT_EQ(options->screenshots[0].path, "end.png");
}

TEST_F(HeadlessScriptTest, AMistakeNamesItsLine) {
    struct Case {
        const char* text;
        const char* reason;
    };
    for (const Case& c : {Case{"frames 10\ntap 3:1\n", "line 2: --tap needs FRAME:X,Y"},
                          Case{"frames 10 20\n", "line 1: too many words"},
                          Case{"\nscript other.txt\n", "line 2: a script cannot run another script"},
                          Case{"help\n", "line 1: unknown flag --help"}}) {
        std::string error;
        EXPECT_FALSE(parse({"--script", write(c.text)}, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
