/*
 * Reads game settings files into a GameTuning and compares the result with a default-constructed
 * one, which holds the built-in values. Shipped files must match those values; broken ones are
 * made by WriteVariant, which writes an edited temporary copy of the fixture, and each table row
 * then states just the fields that should differ. A failed check ends the reading with result 0
 * but keeps what was stored before it. Messages are looked for in two places: the world's log, and
 * the standard output, where the settings reader prints its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SettingsFileTest.h"
#include "gameplay/GameTuning.h"
#include "platform/io/FileUtils.h"

namespace {

class GameTuningTest : public SettingsFileTest {};

TEST_F(GameTuningTest, ShippedFileReadsAsTheBuiltInValues) {
    platform::FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/gameplay");
    GameTuning tuning;
    // Moved off its built-in value first, so the comparison below can hold only if the file's
    // value was really read and stored.
    tuning.mLives = 0;
    EXPECT_EQ(tuning.ReadConfigFile(), 1);
    EXPECT_EQ(tuning, GameTuning{});
    EXPECT_TRUE(WorldLog().empty());
}

// A broken file must still give the run the game ships with.
TEST_F(GameTuningTest, BuiltInValuesAreTheShippedSets) {
    for (const char* set : {"Resource480x320", "Resource800x480", "Resource1280x720", "Resource1600x720"}) {
        platform::FileUtils::shared().setSearchRoot(std::string(ZUKDAX_SOURCE_DIR "/assets/") + set);
        GameTuning tuning;
        tuning.mLives = 0;
        // The set's name is added to a failure because the four passes share these lines.
        EXPECT_EQ(tuning.ReadConfigFile(), 1) << set;
        EXPECT_EQ(tuning, GameTuning{}) << set;
    }
}

TEST_F(GameTuningTest, EntriesAreReadInOrderUntilACheckFails) {
    const char* const kStops = ": reading stops, built-in values kept";
    struct Case {
        const char* what;
        // Applied in order, each to the first place its text occurs; a text that is not in the
        // fixture fails the test.
        Edits edits;
        int result;
        std::function<void(GameTuning&)> expect;  // changes to the built-in values
        std::vector<std::string> log;             // after the file's path
    };
    // Several rows also set Lives to 3 as a marker: it is read after the speed entries, so the 3
    // appears only if the reading got that far. Values wrap at 16 bits: 70000 - 65536 = 4464 is
    // stored, while 65536 - 65536 = 0 fails the check on Lives, so that row logs the cut first and
    // the failed check second.
    const std::vector<Case> cases{
        {"a zero check after a changed start speed leaves later values built in",
         {{"StartSpeedInPixels = 1", "StartSpeedInPixels = 2"},
          {"SpeedIncreaseAfterNumberOfObstacles = 10", "SpeedIncreaseAfterNumberOfObstacles = 0"},
          {"Lives = 6", "Lives = 3"}},
         0,
         [](GameTuning& t) { t.mStartSpeedInPixels = 2; },
         {std::string(": [SpeedoftheObstacle] SpeedIncreaseAfterNumberOfObstacles is 0, not above 0") + kStops}},
        {"an absent checked entry stops the reading too",
         {{"SpeedIncreaseAfterNumberOfObstacles = 10", ""}, {"Lives = 6", "Lives = 3"}},
         0,
         [](GameTuning&) {},
         {std::string(": [SpeedoftheObstacle] SpeedIncreaseAfterNumberOfObstacles is 0, not above 0") + kStops}},
        {"an unchecked negative value is stored",
         {{"MaxspeedInPixels = 3", "MaxspeedInPixels = -3"}, {"Lives = 6", "Lives = 3"}},
         1,
         [](GameTuning& t) {
             // No check guards this entry, so the negative value is stored and the reading goes on
             // to Lives.
             t.mMaxspeedInPixels = -3;
             t.mLives = 3;
         },
         {}},
        {"a negative start speed stops at once",
         {{"StartSpeedInPixels = 1", "StartSpeedInPixels = -3"}, {"Lives = 6", "Lives = 3"}},
         0,
         [](GameTuning&) {},
         {std::string(": [SpeedoftheObstacle] StartSpeedInPixels is -3, not above 0") + kStops}},
        {"a value above 16 bits is cut and the cut logged",
         {{"ChangeDuration = 400", "ChangeDuration = 70000"}},
         1,
         [](GameTuning& t) { t.mChangeDuration = 4464; },
         {": [Bg] ChangeDuration = 70000 does not fit in 16 bits, read as 4464"}},
        {"a value cut to 0 fails its check",
         {{"Lives = 6", "Lives = 65536"}, {"NumbersofBg = 5", "NumbersofBg = 2"}},
         0,
         [](GameTuning&) {},
         {": [NumberOfLife] Lives = 65536 does not fit in 16 bits, read as 0",
          std::string(": [NumberOfLife] Lives is 0, not above 0") + kStops}},
        {"the animation names may be absent",
         {{"startAnim = \"k4vstart\"", ""}, {"endAnim = \"k4vfgameover\"", ""}, {"Lives = 6", "Lives = 3"}},
         1,
         [](GameTuning& t) { t.mLives = 3; },
         {}},
        {"an absent spawn gap, which has no check, reads as 0",
         {{"DefaultTimeGapinSecond = 17", ""}},
         1,
         [](GameTuning& t) { t.mDefaultTimeGapinSecond = 0; },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = WriteVariant("Raw/Generic/qvconfig.txt", c.edits);
        // The sink gathers lines for the whole test; without this a row would also see the lines
        // of the rows before it.
        log.clear();
        GameTuning tuning;
        EXPECT_EQ(tuning.ReadConfigFile(path.c_str()), c.result);
        // Starting from the defaults lets the comparison also catch a change to a field the row
        // does not mention.
        GameTuning expected;
        c.expect(expected);
        EXPECT_EQ(tuning, expected);
        std::vector<std::string> lines;
        // The path is known only once the variant is written, so the rows hold the text that
        // follows it.
        for (const std::string& line : c.log) lines.push_back(path + line);
        EXPECT_EQ(WorldLog(), lines);
    }
}

// The settings reader's own messages, on the standard output, exactly as it prints them.
TEST_F(GameTuningTest, ValuesComeThroughTheSettingsReaderWithItsMessages) {
    struct Case {
        const char* what;
        Edits edits;
        int result;
        std::function<void(GameTuning&)> expect;
        std::string printed;
    };
    // A printed message does not decide the result: "5x" is stored as 5 with a message and still
    // gives 1. An absent entry reads as 0, which gives 0 for the checked Lives but 1 for the
    // unchecked DefaultTimeGapinSecond.
    const std::vector<Case> cases{
        {"a value that is no clean number is read up to its first other character",
         {{"Lives = 6", "Lives = 5x"}},
         1,
         [](GameTuning& t) { t.mLives = 5; },
         "Not a valid value '5x' under '[NumberOfLife]','Lives'"},
        {"an absent checked entry gets both of the reader's lines",
         {{"Lives = 6", ""}},
         0,
         [](GameTuning&) {},
         "Could not find entry name:[NumberOfLife]Lives Could not find Group name [[NumberOfLife]]  EntryName Lives"},
        {"an absent unchecked entry too",
         {{"DefaultTimeGapinSecond = 17", ""}},
         1,
         [](GameTuning& t) { t.mDefaultTimeGapinSecond = 0; },
         "Could not find entry name:[GenerationOfObstacle]DefaultTimeGapinSecond Could not find Group name "
         "[[GenerationOfObstacle]]  EntryName DefaultTimeGapinSecond"},
        {"a boolean word is a clean number", {{"Lives = 6", "Lives = yes"}}, 1, [](GameTuning& t) { t.mLives = 1; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the capture starts, so that a complaint about a missing edit text is not
        // taken for the reader's output.
        const std::string path = WriteVariant("Raw/Generic/qvconfig.txt", c.edits);
        GameTuning tuning;
        ::testing::internal::CaptureStdout();
        // Kept for later: a failure reported while the capture is on would end up in the captured
        // text.
        const int result = tuning.ReadConfigFile(path.c_str());
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ(result, c.result);
        GameTuning expected;
        c.expect(expected);
        EXPECT_EQ(tuning, expected);
    }
}

TEST_F(GameTuningTest, MissingFileRunsOnTheBuiltInValues) {
    GameTuning tuning;
    EXPECT_EQ(tuning.ReadConfigFile("Raw/Generic/none.txt"), 0);
    GameTuning expected;  // only the unchecked entries before the first check read as absent
    // Everything in a missing file reads as 0. These three have no check and come before
    // StartSpeedInPixels, so the 0 replaces their built-in values; the check on StartSpeedInPixels
    // then stops the reading.
    expected.mMaxspeedInPixels = expected.mMinSpeedInPixels = expected.mSpeedIncreaseInPixels = 0;
    EXPECT_EQ(tuning, expected);
    // The comparison above only ties the fields to the defaults; these lines make sure the
    // defaults themselves are above 0.
    EXPECT_GT(tuning.mLives, 0);
    EXPECT_GT(tuning.mStartSpeedInPixels, 0);
    EXPECT_GT(tuning.mAfterCertainObstacles, 0);
    EXPECT_GT(tuning.mChangeDuration, 0);
    EXPECT_EQ(WorldLog(), std::vector<std::string>{"Raw/Generic/none.txt: [SpeedoftheObstacle] StartSpeedInPixels is "
                                                   "0, not above 0: reading stops, built-in values kept"});
}

}  // namespace
