#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "YIVExtensions/YIVCommon/Bridges/AdsInterface.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopStartupBackend.h"
#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"
#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"
#include "YIVExtensions/YIVCommon/ResourceSets/TargetResourceUtil.h"
#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "YIVExtensions/YIVCommon/Textbox/DataCache.h"
#include "YIVExtensions/YIVCommon/Textbox/FormattingCache.h"
#include "YIVExtensions/YIVCommon/Textbox/TextCache.h"
#include "app/GameApplication.h"
#include "gameplay/CZukdax.h"
#include "gameplay/MainMenuHint.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/OffscreenGame.h"
#include "hosts/headless/PictureDifference.h"
#include "platform/backends/sdl/PngCodec.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "support/TempPath.h"
#ifdef ZUKDAX_HAS_GLES
#include "hosts/headless/GlesPicture.h"
#endif

namespace {

using headless::HeadlessHost;
using nlohmann::json;

// The real game on the shipped asset tree, as zukdax-headless runs it, with a report. Each
// run starts from the game's state of a new process, as the program's one run does; the
// runs of a test share one data folder of its own, as launches on one machine do.
class HeadlessGameTest : public ::testing::Test {
protected:
    static void newProcess() {
        yiv::ScreenFlowHandler::sharedScreenFlowHandler()->reset();
        TargetResourceUtil::reset();
        YIVTargetResolve::reset();
        yiv::ConfigurationManager::sharedConfigurationManager()->reset();
        AdsInterface::sharedAdsInterface()->reset();
        HandSet::mEnabled = false;
        MainMenuHint::m_showHint = true;
        BaseScene::m_mute = false;
        yiv::TextCache::sharedTextCache()->reset();
        yiv::DataCache::sharedDataCache()->reset();
        yiv::FormattingCache::sharedFormattingCache()->reset();
        // The game screen keeps its world until the next game screen replaces it.
        if (CZukdax::mZukDaxGame) std::exchange(CZukdax::mZukDaxGame, nullptr)->release();
    }
    void TearDown() override {
        newProcess();
        std::filesystem::remove(mStorePath);
    }

    json run(std::vector<std::string> args) {
        newProcess();
        const std::string path = support::tempPath("report.json");
        args.insert(args.end(), {"--report", path});
        std::ostringstream out, err;
        GameApplication application;
        application.isScreenOnAndUnlocked(true);
        DesktopStartupBackend store(mStorePath);
        StartupBackend::install(&store);
        EXPECT_EQ(HeadlessHost::main(args, ZUKDAX_ASSETS, application, out, err), 0) << err.str();
        StartupBackend::install(nullptr);
        std::ifstream in(path);
        json report = in ? json::parse(in, nullptr, false) : json();
        std::remove(path.c_str());
        return report;
    }

    static std::vector<std::string> screens(const json& report) { return report["screens"]; }

    const std::string mStorePath = support::tempPath("stored-integers.txt");

    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(HeadlessGameTest, TheGameLaunchesThroughSplashAndLoadingToTheMenuAndReportsIt) {
    const json report = run({"--frames", "400"});
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["frames"], 400);
    // Each frame stands for 1/60 s, so 400 frames make about 6.67 s, whatever time they really
    // took.
    EXPECT_NEAR(report["simulated_seconds"].get<double>(), 400 / 60.0, 1e-9);
    EXPECT_EQ(screens(report), (std::vector<std::string>{"splash", "loading", "main menu"}));
    EXPECT_EQ(report["runs_started"], 0);
    EXPECT_EQ(report["runs"], json::array());
    EXPECT_EQ(report["highest_distance"], 0);
    // Measured times differ from machine to machine, so only their sign and their order are
    // checked.
    for (const char* part : {"logic", "drawing"}) {
        const json& times = report["frame_time"][part];
        EXPECT_GT(times["mean_ms"].get<double>(), 0) << part;
        EXPECT_GE(times["worst_ms"].get<double>(), times["mean_ms"].get<double>()) << part;
    }
}

TEST_F(HeadlessGameTest, ATestConfigurationStandsInForTheSetsOwn) {
    const std::string config = support::tempPath("noSplash.xml");
    std::ofstream(config) << "<config><splash support=\"off\"/><handset support=\"on\"/></config>\n";
    // A temporary folder of the test's own, so that other programs' temporary files do not count.
    const std::filesystem::path temporary = support::tempPath("tmp");
    std::filesystem::create_directory(temporary);
    // setenv() may invalidate the pointer from getenv(), so the value is copied; afterwards the
    // pointer only tells whether the variable was set.
    const char* const savedTmpdir = std::getenv("TMPDIR");
    const std::string saved = savedTmpdir ? savedTmpdir : "";
    setenv("TMPDIR", temporary.c_str(), 1);
    EXPECT_EQ(screens(run({"--frames", "200", "--config", config})), (std::vector<std::string>{"loading", "main menu"}))
        << "no splash screen without the set's configuration";
    EXPECT_TRUE(std::filesystem::is_empty(temporary)) << "the stand-in tree is gone with the run";
    // Unset and empty are different states, so a variable that was unset is removed again, not set
    // to an empty string.
    if (savedTmpdir) setenv("TMPDIR", saved.c_str(), 1);
    else unsetenv("TMPDIR");
    std::filesystem::remove_all(temporary);
    EXPECT_EQ(screens(run({"--frames", "200"}))[0], "splash") << "the set's own configuration shows it";
    std::remove(config.c_str());
}

TEST_F(HeadlessGameTest, TheLanguageFlagSteersTheLaunchsChoice) {
    const std::string path = support::tempPath("menu.png");
    // Returns the bytes of the picture taken at frame 300, the last of the run. Each call writes
    // to the same path, so the results are compared as strings held in memory.
    auto menu = [&](std::vector<std::string> args) {
        args.insert(args.end(), {"--frames", "300", "--screenshot", "300:" + path});
        run(args);
        return bytesOf(path);
    };
    const std::string plain = menu({});
    // Without this, two runs that wrote no picture would compare as equal.
    ASSERT_FALSE(plain.empty());
    EXPECT_TRUE(menu({"--lang", "en"}) == plain);
    EXPECT_TRUE(menu({"--lang", "fr"}) != plain) << "the menu's tagline is French";
    std::remove(path.c_str());
}

TEST_F(HeadlessGameTest, TheBotOutlastsAndOutscoresAPlayerWhoNeverJumpsInEverySet) {
    // A minute of play after the menu: the never-jumping player loses all its lives at least
    // once in that time.
    for (const char* size : {"480x320", "800x480", "1280x720"}) {
        SCOPED_TRACE(size);
        const json bot = run({"--size", size, "--frames", "4000", "--autoplay"});
        // Same size and frame count as the bot's run, so that the two distances can be compared.
        const json idle = run({"--size", size, "--frames", "4000", "--never-jump"});
        ASSERT_TRUE(bot.is_object() && idle.is_object());
        EXPECT_EQ(bot["resource_set"], std::string("Resource") + size) << "the set follows the window";
        EXPECT_EQ(bot["player"], "bot");
        EXPECT_EQ(idle["player"], "never-jumps");
        EXPECT_EQ(bot["runs_started"], 1) << "the bot pressed play";
        EXPECT_EQ(bot["runs_ended"], 0) << "and is still alive";
        EXPECT_LE(bot["runs"][0]["lives_lost"].get<int>(), 1);
        EXPECT_GE(idle["runs_ended"].get<int>(), 1);
        EXPECT_EQ(idle["runs"][0]["lives_lost"], 6) << "all six hearts, none collected without a jump";
        EXPECT_LT(idle["runs"][0]["end_frame"].get<int>(), idle["runs"][1]["start_frame"].get<int>());
        EXPECT_GE(idle["runs_started"].get<int>(), 2) << "restart was pressed on the game-over pop-up";
        EXPECT_GE(bot["highest_distance"].get<int>(), 3 * idle["highest_distance"].get<int>());
        // With an idle distance of 0 the comparison above would hold for a bot that got nowhere
        // too.
        EXPECT_GT(idle["highest_distance"].get<int>(), 0);
    }
}

// Rows or columns of the clear colour at each edge of a screenshot: the bars of a design
// area whose shape differs from the window's.
struct Bars {
    int left = 0, right = 0, top = 0, bottom = 0;
};

Bars barsOf(const std::string& png) {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    const std::vector<unsigned char> bytes(png.begin(), png.end());
    std::string why;
    if (!platform::png_codec::read(bytes, width, height, rgba, why)) return {-1, -1, -1, -1};
    auto black = [&](int x, int y) {
        const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    };
    auto blackColumn = [&](int x) {
        for (int y = 0; y < height; ++y)
            if (!black(x, y)) return false;
        return true;
    };
    auto blackRow = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (!black(x, y)) return false;
        return true;
    };
    Bars bars;
    while (bars.left < width && blackColumn(bars.left)) ++bars.left;
    while (bars.right < width && blackColumn(width - 1 - bars.right)) ++bars.right;
    while (bars.top < height && blackRow(bars.top)) ++bars.top;
    while (bars.bottom < height && blackRow(height - 1 - bars.bottom)) ++bars.bottom;
    return bars;
}

TEST_F(HeadlessGameTest, TodaysTallPhonesGetTheTwentyByNineSetWithNoSideBars) {
    // 20:9 fits the set exactly; 19.5:9 keeps 27 rows over and under the set's 20:9 picture.
    struct Case {
        const char* size;
        int rows;
    };
    const std::string menu = support::tempPath("tall_menu.png"), game = support::tempPath("tall_game.png");
    for (const Case& c : {Case{"2400x1080", 0}, Case{"2340x1080", 27}}) {
        SCOPED_TRACE(c.size);
        const json report = run({"--size", c.size, "--frames", "270", "--autoplay", "--screenshot", "240:" + menu,
                                 "--screenshot", "270:" + game});
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["resource_set"], "Resource1600x720");
        EXPECT_EQ(screens(report).back(), "game") << "the bot reached a run";
        for (const std::string& shot : {menu, game}) {
            const Bars bars = barsOf(bytesOf(shot));
            EXPECT_EQ(bars.left + bars.right, 0) << shot;
            EXPECT_LE(bars.top + bars.bottom, c.rows + 1) << shot;
            EXPECT_GE(bars.top + bars.bottom, c.rows - 1) << shot;
        }
    }
    std::remove(menu.c_str());
    std::remove(game.c_str());
}

TEST_F(HeadlessGameTest, TheBestDistanceOfFinishedRunsOutlivesTheLaunchInItsDataFolder) {
    const json fresh = run({"--frames", "400"});
    EXPECT_EQ(fresh["best_distance"], nullptr) << "nothing stored yet";
    const json first = run({"--frames", "3200", "--never-jump"});
    ASSERT_GE(first["runs_ended"].get<int>(), 2);
    int finished = INT_MIN;
    for (const json& ended : first["runs"])
        if (!ended["end_frame"].is_null()) finished = std::max(finished, ended["distance"].get<int>());
    EXPECT_EQ(first["best_distance"], finished);
    const json second = run({"--frames", "400"});
    EXPECT_EQ(second["best_distance"], finished) << "the next launch finds it";
}

TEST_F(HeadlessGameTest, ARunEndsWhereThePauseMenuLeavesOrRestartsIt) {
    // The bot plays; a person pauses at frame 600 (the pause button's middle at 800 x 480) and
    // at frame 700 presses a button of the pause pop-up: restart, or back to the main menu,
    // where the bot presses play again.
    struct Case {
        // Written as frame:x,y for --tap: 700:320,272 presses at (320, 272) on frame 700.
        const char* button;
        std::vector<std::string> screens;
        // Restart begins the next run on the frame that ends the old one; from the main menu the
        // bot has to press play first.
        bool newRunAtOnce;
    };
    // Both cases pass through these screens; the case's own come after them.
    const std::vector<std::string> before{"splash", "loading", "main menu", "game", "pause pop-up"};
    for (const Case& c : {Case{"700:320,272", {"game"}, true}, Case{"700:320,372", {"main menu", "game"}, false}}) {
        SCOPED_TRACE(c.button);
        const json report = run({"--frames", "1000", "--autoplay", "--tap", "600:750,48", "--tap", c.button});
        std::vector<std::string> expected = before;
        expected.insert(expected.end(), c.screens.begin(), c.screens.end());
        EXPECT_EQ(screens(report), expected);
        ASSERT_EQ(report["runs"].size(), 2u);
        const json& left = report["runs"][0];
        EXPECT_EQ(left["end_frame"], 701) << "the button acts as its touch ends, before frame 701";
        EXPECT_GT(left["distance"].get<int>(), 0);
        const int next = report["runs"][1]["start_frame"];
        if (c.newRunAtOnce) EXPECT_EQ(next, 701);
        else EXPECT_GT(next, 701 + 30) << "the bot looked at the menu before pressing play";
        // The second run is still going when the program stops after 1000 frames, so it does not
        // count as ended.
        EXPECT_EQ(report["runs_ended"], 1);
    }
}

TEST_F(HeadlessGameTest, EveryRestartIsANewRunEvenDuringTheStartAnimation) {
    // Play at frame 260; the long start animation (3.4 s) is paused at 300 and restarted at
    // 400; the short one (0.8 s) is paused 10 frames later and restarted again.
    const std::string script = support::tempPath("restarts.script");
    std::ofstream(script) << "frames 600\n"
                             "tap 260:480,290\n"
                             "tap 300:750,48\n"
                             "tap 400:320,272\n"
                             "tap 410:750,48\n"
                             "tap 510:320,272\n";
    const json report = run({"--script", script});
    std::remove(script.c_str());
    EXPECT_EQ(screens(report), (std::vector<std::string>{"splash", "loading", "main menu", "game", "pause pop-up",
                                                         "game", "pause pop-up", "game"}));
    EXPECT_EQ(report["runs_started"], 3);
    EXPECT_EQ(report["runs_ended"], 2);
    ASSERT_EQ(report["runs"].size(), 3u);
    const int starts[] = {261, 401, 511};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(report["runs"][i]["start_frame"], starts[i]);
        if (i == 2) break;
        EXPECT_EQ(report["runs"][i]["end_frame"], starts[i + 1]) << "ended by the next one";
        EXPECT_EQ(report["runs"][i]["distance"], 0) << "nothing scores in the start animation";
    }
}

TEST_F(HeadlessGameTest, ARecordedBotRunReplaysToTheSameReport) {
    const std::string recording = support::tempPath("run.json"), again = support::tempPath("again.json");
    const json original = run({"--frames", "3000", "--autoplay", "--seed", "11", "--record", recording});
    const json replayed = run({"--replay", recording, "--record", again});
    ASSERT_TRUE(original.is_object() && replayed.is_object());
    ASSERT_GE(original["runs_started"].get<int>(), 1);
    EXPECT_GT(original["highest_distance"].get<int>(), 0);
    for (const char* field : {"frames", "screens", "runs", "highest_distance", "runs_started", "runs_ended"})
        EXPECT_EQ(replayed[field], original[field]) << field;
    EXPECT_EQ(replayed["player"], "replay");
    std::ifstream first(recording), second(again);
    EXPECT_EQ(json::parse(second)["inputs"], json::parse(first)["inputs"]) << "the replay gave the same inputs";
    std::remove(recording.c_str());
    std::remove(again.c_str());
}

#ifdef ZUKDAX_HAS_GLES

// The GL ES renderer draws what the software one draws, within rounding. SDL modulates and
// blends colours in 8-bit integer steps with shortcuts of its own, GL in floating point
// rounded once, so a channel may be a few steps apart where pictures are blended or tinted;
// the edge of a triangle that runs neither along a row nor a column of pixels (a turned
// star, a particle) may take a pixel in one renderer and leave it in the other, since each
// has its own rule for pixels the edge cuts; and a picture drawn smaller or larger than its
// texels (the HUD's buttons, the trees) takes the texel under each pixel's centre in GL,
// where SDL's scaled copy steps through the texels in fixed point and lands a row or column
// off here and there, which at an outline is a large difference. Such pixels are few (0.03%
// of a screen at most), while a fault shows on more: a tint's alpha left out, on 0.14% of the
// pause pop-up; the clip a row off, on 0.5% of every screen. So: no channel more than 8
// apart, but for at most 0.1% of the pixels.
TEST_F(HeadlessGameTest, TheGlesRendererDrawsTheScreensOfAWalkAsTheSoftwareOneDoes) {
    constexpr int kTolerance = 8;
    constexpr double kMostPixelsOver = 0.001;
    const std::vector<std::pair<int, std::string>> shots = {
        {300, "menu"}, {360, "foldout"}, {400, "help"}, {440, "run"}, {800, "jump"}, {880, "pause"}};
    const std::vector<std::string> walk = {"--tap", "301:72,412",  "--tap", "361:72,412", "--tap", "370:170,412",
                                           "--tap", "401:82,66",   "--tap", "411:480,290", "--tap", "760:400,240",
                                           "--tap", "790:400,240", "--tap", "820:750,48",  "--frames", "880"};
    std::map<std::string, std::vector<std::vector<std::uint8_t>>> drawn;
    for (const char* renderer : {"software", "gles"}) {
        std::vector<std::string> args = walk;
        args.insert(args.end(), {"--renderer", renderer});
        for (const auto& [frame, name] : shots)
            args.insert(args.end(), {"--screenshot", std::to_string(frame) + ":" + support::tempPath(name + "_" + renderer + ".png")});
        const json report = run(args);
        ASSERT_EQ(report["renderer"], renderer);
        for (const auto& [frame, name] : shots) {
            const std::string path = support::tempPath(name + "_" + renderer + ".png");
            const std::string bytes = bytesOf(path);
            std::remove(path.c_str());
            int width = 0, height = 0;
            std::vector<std::uint8_t> rgba;
            std::string why;
            ASSERT_TRUE(platform::png_codec::read(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
                                                  width, height, rgba, why)) << path << ": " << why;
            ASSERT_EQ(width * height, 800 * 480);
            drawn[renderer].push_back(std::move(rgba));
        }
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const auto d = headless::PictureDifference::of(drawn["software"][i], drawn["gles"][i], kTolerance);
        EXPECT_LE(d.pixelsOver, static_cast<std::size_t>(kMostPixelsOver * 800 * 480))
            << shots[i].second << ": largest channel difference " << d.largest;
        EXPECT_GT(headless::PictureDifference::of(drawn["gles"][i], drawn["gles"][(i + 1) % shots.size()], kTolerance).pixelsOver, 1000u)
            << shots[i].second << " differs from the next screen";
    }
}

// A phone loses the GL context when the app goes to the background: every texture, shader
// and framebuffer is gone, and the renderer makes them again from the platform's textures.
TEST_F(HeadlessGameTest, AFrameAfterTheGlContextIsLostLooksAsTheFrameBefore) {
    newProcess();
    headless::OffscreenGame game({800, 480}, ZUKDAX_ASSETS, headless::OffscreenPicture::Kind::Gles);
    ASSERT_NE(game.picture(), nullptr);
    ASSERT_EQ(game.picture()->kind(), headless::OffscreenPicture::Kind::Gles) << game.notice();
    std::string error;
    ASSERT_TRUE(game.launch(error)) << error;
    auto tapAt = [&](platform::Vec2 point) {
        const int id = 0;
        platform::GLView::shared().handleTouchesBegin({&id, 1}, {&point, 1});
        game.step();
        platform::GLView::shared().handleTouchesEnd({&id, 1}, {&point, 1});
    };
    // The pause pop-up over a run: nothing moves from frame to frame.
    for (int frame = 1; frame < 411; ++frame) game.step();
    tapAt({480, 290});
    for (int frame = 412; frame < 600; ++frame) game.step();
    tapAt({750, 48});
    for (int frame = 601; frame < 700; ++frame) game.step();
    const auto& renderer = static_cast<headless::GlesPicture*>(game.picture())->glesRenderer();
    const std::vector<std::uint8_t> before = game.picture()->pixels();
    game.step();
    ASSERT_EQ(game.picture()->pixels(), before) << "the paused frame stays as it is";
    const std::size_t live = renderer.liveTextures(), uploads = renderer.textureUploads();
    ASSERT_GT(live, 3u);

    ASSERT_TRUE(game.picture()->loseContext(error)) << error;
    EXPECT_EQ(renderer.liveTextures(), 0u) << "the lost context's textures are forgotten";
    game.step();
    EXPECT_EQ(game.picture()->pixels(), before);
    EXPECT_GT(renderer.liveTextures(), 3u);
    EXPECT_LE(renderer.liveTextures(), live);
    EXPECT_EQ(renderer.textureUploads(), uploads + renderer.liveTextures()) << "each texture drawn was uploaded again once";
}

#endif

}  // namespace
