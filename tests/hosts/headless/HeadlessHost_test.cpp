/*
 * Runs the headless host inside the test process with the demo application and checks what a
 * command line brings about. The fixture's run() passes the flags to HeadlessHost::main and
 * catches both output streams as strings; the tests then check the exit status, the streams, the
 * audio calls, the input order or the PNG files. Neither the recording audio engine nor the input
 * log is handed to run(): the one is a fixture member, the other registers with the shared
 * Director before the run starts.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hosts/demo/DemoApplication.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/backends/sdl/SdlImageDecoder.h"
#include "platform/scene/Director.h"
#include "platform/scene/KeyDelegate.h"
#include "platform/scene/KeyDispatcher.h"
#include "platform/scene/Touch.h"
#include "platform/scene/TouchDelegate.h"
#include "platform/scene/TouchDispatcher.h"
#include "support/RecordingAudioEngine.h"
#include "support/TempPath.h"

namespace {

using headless::HeadlessHost;

constexpr const char* kClick = "playEffect(Demo/Audio/SFX/qvclick.mp3, false)";

class HeadlessHostTest : public ::testing::Test {
protected:
    // Both streams are emptied first, so a test that runs twice reads the last run's output. The
    // audio record is left alone: a caller that counts calls per run clears it.
    int run(const std::vector<std::string>& args) {
        mOut.str("");
        mErr.str("");
        demo::DemoApplication application;
        return HeadlessHost::main(args, ZUKDAX_ASSETS, application, mOut, mErr);
    }

    int clicks() const {
        int count = 0;
        // A backward search from position 0 can match at the start alone, so this is a prefix
        // test.
        for (const std::string& call : mAudio.calls()) count += call.rfind(kClick, 0) == 0;
        return count;
    }

    // A file that cannot be opened gives an empty string, not an error.
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::ostringstream mOut, mErr;
    platform::RecordingAudioEngine mAudio;
};

TEST_F(HeadlessHostTest, InputAtAFrameReachesTheDemoButton) {
    // The button covers design rows 112 to 168, so a tap at 250, which is design row 480 - 250 =
    // 230, misses it. A window 1000 wide leaves (1000 - 800) / 2 = 100 pixels at each side, which
    // moves the button's x from 610 to 710.
    struct Case {
        std::vector<std::string> input;
        int clicks;
    };
    // The button is 180 x 56 round (610, 140) of the 800 x 480 design, so (610, 340) from
    // the window's top left.
    for (const Case& c : std::vector<Case>{
             {{"--tap", "5:610,340"}, 1},
             {{"--key", "5:51"}, 1},
             {{"--key", "5:99"}, 1},
             {{"--tap", "4:610,340", "--key", "8:51"}, 2},
             {{"--size", "1000x480", "--tap", "5:710,340"}, 1},  // past the 100-pixel border
             {{"--key", "5:20"}, 0},
             {{"--tap", "5:610,250"}, 0},  // on the running figure, not the button
             {{"--tap", "1:610,340"}, 0},  // before the scene has started
         }) {
        std::vector<std::string> args{"--frames", "10"};
        args.insert(args.end(), c.input.begin(), c.input.end());
        SCOPED_TRACE(::testing::Message() << args[2] << " " << args[3]);
        // The engine outlives each case, so without this the clicks of earlier cases would add up.
        mAudio.clear();
        ASSERT_EQ(run(args), 0) << mErr.str();
        EXPECT_EQ(clicks(), c.clicks);
        EXPECT_EQ(mAudio.calls().front(), "playBackgroundMusic(Demo/Audio/Music/qvstbg.mp3, true)");
    }
}

// Writes down the touches and keys the run hands out, ahead of the demo's own delegates.
struct InputLog : platform::TouchDelegate, platform::KeyDelegate {
    // The comma operator logs first and then yields true, so no touch is turned down.
    bool touchBegan(platform::Touch* touch) override { return add("down#", touch->getId()), true; }
    void touchMoved(platform::Touch*) override {}
    void touchEnded(platform::Touch* touch) override { add("up#", touch->getId()); }
    void touchCancelled(platform::Touch* touch) override { add("cancelled#", touch->getId()); }
    void keyClicked(int keyCode, int state) override { add(std::to_string(keyCode) + "/", state); }
    void keyBackClicked() override {}
    void keyMenuClicked() override {}
    void add(const std::string& what, int number) { text += (text.empty() ? "" : " ") + what + std::to_string(number); }
    std::string text;
};

TEST_F(HeadlessHostTest, TapsOfAFrameAreFingersFromZeroAndEverythingComesUpAfterTheLastFrame) {
    InputLog log;
    platform::Director::shared().getTouchDispatcher().addTargetedDelegate(&log, -1000, false);
    platform::Director::shared().getKeyDispatcher().addDelegate(&log);
    ASSERT_EQ(run({"--frames", "6", "--tap", "3:10,10", "--tap", "3:20,20", "--tap", "5:30,30", "--key", "4:20",
                   "--tap", "6:40,40", "--key", "6:19"}),
              0)
        << mErr.str();
    // Fingers count up from 0 within a frame and start again at frame 5. The ups of frame 3 stand
    // before the key of frame 4, and 20/1 before the tap of frame 5: releases precede the next
    // frame's presses. Frame 6 is the last, so its up#0 and 19/1 close the log.
    EXPECT_EQ(log.text, "down#0 down#1 up#0 up#1 20/0 20/1 down#0 up#0 down#0 19/0 up#0 19/1");
}

TEST_F(HeadlessHostTest, ScreenshotsAreWrittenAtTheirFramesAndRepeatExactly) {
    const std::string early = support::tempPath("early.png");
    const std::string late = support::tempPath("late.png");
    const std::vector<std::string> args{"--frames",     "12",         "--size",       "1000x480",
                                        "--screenshot", "2:" + early, "--screenshot", "12:" + late};
    ASSERT_EQ(run(args), 0) << mErr.str();
    // Read now, because the second run writes to the same path.
    const std::string first = bytesOf(late);
    ASSERT_EQ(run(args), 0) << mErr.str();
    EXPECT_EQ(bytesOf(late), first) << "same flags, same frames";
    EXPECT_NE(bytesOf(early), first) << "the scene moves between frames 2 and 12";

    const std::string bytes = bytesOf(late);
    platform::SdlImageDecoder decoder;
    platform::ImageDecoder::Image image;
    ASSERT_TRUE(decoder.decode(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), image));
    EXPECT_EQ(image.width, 1000);
    EXPECT_EQ(image.height, 480);
    // Four bytes a pixel, row after row: (50, 240) starts at byte (240 * 1000 + 50) * 4 = 960200.
    auto pixel = [&](int x, int y) { return &image.rgba[(static_cast<std::size_t>(y) * 1000 + x) * 4]; };
    EXPECT_EQ(pixel(50, 240)[0] + pixel(50, 240)[1] + pixel(50, 240)[2], 0) << "the border is black";
    EXPECT_GT(pixel(105, 240)[2], 40) << "the sky starts past the border";
    std::remove(early.c_str());
    std::remove(late.c_str());
}

TEST_F(HeadlessHostTest, ReportsFramesAndTimes) {
    ASSERT_EQ(run({"--frames", "8", "--seed", "5"}), 0);
    int frames = 0;
    double mean = -1, worst = -1;
    char end = 0;
    // The result is 4 only if the text matches up to the last "ms" and one more character follows,
    // checked below to be the newline.
    EXPECT_EQ(std::sscanf(mOut.str().c_str(), "zukdax-headless: %d frames, mean %lf ms, worst %lf ms%c", &frames, &mean,
                          &worst, &end),
              4)
        << mOut.str();
    EXPECT_EQ(frames, 8);
    EXPECT_GE(mean, 0);
    EXPECT_GE(worst, mean);
    EXPECT_EQ(end, '\n');
    EXPECT_EQ(mErr.str(), "");
    // lrand48 draws from one generator for the whole process. The match needs it to stand as
    // freshly seeded after the run, so this number has to be taken before srand48 sets it again.
    const long next = lrand48();
    srand48(5);
    EXPECT_EQ(next, lrand48()) << "the run was seeded with --seed";

    ASSERT_EQ(run({"--help"}), 0);
    EXPECT_NE(mOut.str().find("usage: zukdax-headless"), std::string::npos);
}

TEST_F(HeadlessHostTest, AnErrorIsOneLineAndANonZeroExit) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* line;
    };
    for (const Case& c : std::vector<Case>{
             {{"--fast"}, 2, "zukdax-headless: unknown flag --fast (--help lists the flags)\n"},
             {{"--assets", "/no/such/tree"}, 1, "zukdax-headless: no asset folder at /no/such/tree\n"},
             {{"--assets", ZUKDAX_ASSETS "/Demo/demo.plist"},
              1,
              "zukdax-headless: the asset tree " ZUKDAX_ASSETS "/Demo/demo.plist is not a folder\n"},
             {{"--frames", "3", "--screenshot", "2:/no/such/folder/shot.png"},
              1,
              "zukdax-headless: cannot write the screenshot /no/such/folder/shot.png\n"},
         }) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(run(c.args), c.status);
        EXPECT_EQ(mErr.str(), c.line);
        // Holds for the screenshot case too, whose flags are well formed: a failed run prints no
        // frame report.
        EXPECT_EQ(mOut.str(), "");
    }
}

}  // namespace
