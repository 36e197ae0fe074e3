/*
 * Reads position files into PlayPositions, with or without a ZukDaxPlayer to receive the ground
 * values, and compares the outcome with the built-in values. Entries are taken in a fixed order:
 * player position, colours, life animation, collision offsets, star position. The first failed
 * check ends the reading with result 0, so what is stored depends on how far it came. The tests
 * cover the shipped sets, the scaling of the built-in values to a set's design size, edited copies
 * of the fixture, and small files written out in full. The log is compared too, since it names the
 * entry that stopped the reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SettingsFileTest.h"
#include "gameplay/BackgroundGradients.h"
#include "gameplay/PlayPositions.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/io/FileUtils.h"

namespace {

// End of the line a failed check logs; the file's path, the entry and its value come before it.
const char* const kStops = ": reading stops, built-in values kept";

class PlayPositionsTest : public SettingsFileTest {};

TEST_F(PlayPositionsTest, ShippedFileReadsAsTheBuiltInValuesAndLogsTheOffsets) {
    platform::FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/gameplay");
    ZukDaxPlayer player(nullptr);
    PlayPositions positions;
    // The count and the colours are spoiled first, so that they can match again only if the file
    // supplied them.
    positions.mMaxBg = 0;
    positions.mBgColorLines.clear();
    EXPECT_EQ(positions.ReadPositionFile(&player), 1);
    EXPECT_EQ(positions, PlayPositions{});
    EXPECT_EQ(positions.mBgColorLines, BackgroundGradients::BuiltInColorLines());
    EXPECT_EQ(player.mPlayerDaxGround, 82);
    EXPECT_EQ(player.mPlayerZukGroundOffset, 50);
    EXPECT_EQ(WorldLog(), (std::vector<std::string>{"m CollisionBottomoffset 8", "m CollisionUpValue 100",
                                                    "m StartParticlePositionX 820", "m StartParticlePositionY 298"}));
}

// A broken file must still give the run the game ships with.
TEST_F(PlayPositionsTest, BuiltInValuesAreTheShippedSetsColoursAndPositions) {
    platform::FileUtils::shared().setSearchRoot(ZUKDAX_SOURCE_DIR "/assets/Resource800x480");
    PlayPositions positions;
    // Without a player the ground values are still kept in the positions, where they are compared
    // below.
    ASSERT_EQ(positions.ReadPositionFile(nullptr), 1);
    const PlayPositions builtIn;
    EXPECT_EQ(positions.mMaxBg, builtIn.mMaxBg);
    EXPECT_EQ(positions.mLifeAnimOffset, builtIn.mLifeAnimOffset);
    EXPECT_EQ(positions.mCollisionBottomoffset, builtIn.mCollisionBottomoffset);
    EXPECT_EQ(positions.mCollisionUpOffset, builtIn.mCollisionUpOffset);
    EXPECT_EQ(positions.mStarParticlePos, builtIn.mStarParticlePos);
    EXPECT_EQ(positions.mPlayerDaxGround, builtIn.mPlayerDaxGround);
    EXPECT_EQ(positions.mPlayerZukGroundOffset, builtIn.mPlayerZukGroundOffset);
    // The colour lines are compared by their parsed colours, because the same colours can be
    // written as different text. The sizes must agree first, as the loop uses one index for both
    // lists.
    ASSERT_EQ(positions.mBgColorLines.size(), builtIn.mBgColorLines.size());
    for (std::size_t i = 0; i < builtIn.mBgColorLines.size(); ++i)
        EXPECT_EQ(BackgroundGradients::ParseColorLine(positions.mBgColorLines[i]),
                  BackgroundGradients::ParseColorLine(builtIn.mBgColorLines[i]))
            << "background " << i;
}

// A broken file on any set must still give that set's collisions and stars: the built-in
// values scaled to a set's design size are what its own file holds.
TEST_F(PlayPositionsTest, BuiltInValuesScaleToEveryShippedSet) {
    // Counts the folders really compared; the check after the loop keeps the test from passing
    // when none is found.
    int sets = 0;
    for (const auto& folder : std::filesystem::directory_iterator(ZUKDAX_SOURCE_DIR "/assets")) {
        int width = 0;
        int height = 0;
        // Takes the design size from the folder's name, so "Resource1280x720" gives 1280 and 720;
        // a name without both numbers is skipped.
        if (std::sscanf(folder.path().filename().c_str(), "Resource%dx%d", &width, &height) != 2) continue;
        SCOPED_TRACE(folder.path().filename().string());
        ++sets;
        PlayPositions shipped({static_cast<float>(width), static_cast<float>(height)});
        ZukDaxPlayer player(nullptr);
        // Here the ground values are taken from the player, so this also shows that they are
        // handed over. The temporary path lives until the call returns, which is long enough for
        // its c_str().
        ASSERT_EQ(shipped.ReadPositionFile(&player, (folder.path() / "Raw/qvplaypos.txt").c_str()), 1);
        const PlayPositions builtIn({static_cast<float>(width), static_cast<float>(height)});
        EXPECT_EQ(builtIn.mCollisionUpOffset, shipped.mCollisionUpOffset);
        EXPECT_EQ(builtIn.mCollisionBottomoffset, shipped.mCollisionBottomoffset);
        EXPECT_EQ(builtIn.mStarParticlePos, shipped.mStarParticlePos);
        EXPECT_EQ(builtIn.mLifeAnimOffset, shipped.mLifeAnimOffset);
        EXPECT_EQ(builtIn.mPlayerDaxGround, player.mPlayerDaxGround);
        EXPECT_EQ(builtIn.mPlayerZukGroundOffset, player.mPlayerZukGroundOffset);
    }
    EXPECT_GE(sets, 3);
    // No usable size: the 800x480 values.
    EXPECT_EQ(PlayPositions({0, 480}), PlayPositions{});
    // NaN compares false with every number, so a test for "not above 0" written as width <= 0
    // would let it through.
    EXPECT_EQ(PlayPositions({NAN, 480}), PlayPositions{});
}

TEST_F(PlayPositionsTest, EntriesAreReadInOrderUntilACheckFails) {
    struct Case {
        const char* what;
        Edits edits;
        int result;
        std::function<void(PlayPositions&)> expect;  // changes to the built-in values
        std::vector<std::string> log;                // lines naming the file come after its path
    };
    const std::vector<Case> cases{
        {"a changed value is read",
         {{"StarParticlePosY = 298", "StarParticlePosY = 300"}},
         1,
         [](PlayPositions& p) { p.mStarParticlePos.y = 300; },
         {"m CollisionBottomoffset 8", "m CollisionUpValue 100", "m StartParticlePositionX 820",
          "m StartParticlePositionY 300"}},
        {"a zero alpha stops before the colours",
         {{"Alpha = 255", "Alpha = 0"}, {"MaxBg = 6", "MaxBg = 3"}},
         0,
         [](PlayPositions&) {},
         {std::string(": [BgColors] Alpha is 0, not above 0") + kStops}},
        {"a MaxBg above the bound reads no colour lines and keeps the built-in colours",
         {{"MaxBg = 6", "MaxBg = 30000"}},
         0,
         [](PlayPositions&) {},
         {std::string(": [BgColors] MaxBg is 30000, more than 64") + kStops}},
        {"a zero MaxBg keeps the built-in colours",
         {{"MaxBg = 6", "MaxBg = 0"}},
         0,
         [](PlayPositions&) {},
         {std::string(": [BgColors] MaxBg is 0, not above 0") + kStops}},
        {"a long colour line is cut",
         {{"(124,96,196)-(236,160,196)", "(1,2,3)-(4,5,6)" + std::string(120, ' ') + "x"}},
         1,
         [](PlayPositions& p) { p.mBgColorLines[4] = "(1,2,3)-(4,5,6)" + std::string(84, ' '); },
         {": colour line 5 is longer than 99 characters and is cut", "m CollisionBottomoffset 8",
          "m CollisionUpValue 100", "m StartParticlePositionX 820", "m StartParticlePositionY 298"}},
        {"an offset above 16 bits is cut, fails and keeps the built-in value",
         {{"CollisionUpOffset = 100", "CollisionUpOffset = 40000"}, {"StarParticlePosX = 820", "StarParticlePosX = 9"}},
         0,
         [](PlayPositions&) {},
         {"m CollisionBottomoffset 8", ": [CollisionOffset] CollisionUpOffset = 40000 does not fit in 16 bits, read as -25536",
          std::string(": [CollisionOffset] CollisionUpOffset is -25536, not above 0") + kStops}},
        {"an absent player value goes to the player as the built-in one",
         {{"PlayerDaxGround = 82", ""}, {"CollisionUpOffset = 100", "CollisionUpOffset = 5"}},
         0,
         [](PlayPositions&) {},
         {std::string(": [PlayerPosition] PlayerDaxGround is 0, not above 0") + kStops}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = WriteVariant("Raw/qvplaypos.txt", c.edits);
        log.clear();
        // A new player for each row, so that a ground value handed over in an earlier row cannot
        // satisfy the check below.
        ZukDaxPlayer player(nullptr);
        PlayPositions positions;
        EXPECT_EQ(positions.ReadPositionFile(&player, path.c_str()), c.result);
        PlayPositions expected;
        c.expect(expected);
        EXPECT_EQ(positions, expected);
        // Holds for the failing rows as well: when PlayerDaxGround is absent, the player still
        // gets the built-in value.
        EXPECT_EQ(player.mPlayerDaxGround, expected.mPlayerDaxGround);
        std::vector<std::string> lines;
        // Rows that start with a colon are about the file and get its path in front; the offset
        // lines are logged without one.
        for (const std::string& line : c.log) lines.push_back(line[0] == ':' ? path + line : line);
        EXPECT_EQ(WorldLog(), lines);
    }
}

TEST_F(PlayPositionsTest, LifeAnimationBeforeTheColoursIsNotFound) {
    // The life animation is looked for after the colours, but here its group stands before them.
    // It therefore reads as 0 although the file says 33, and that failed check also keeps the
    // offsets 11 and 12 from being read.
    const std::string path = WriteFile(
        "[PlayerPosition]\nPlayerDaxGround = 61\nPlayerZukGroundOffset = 41\n"
        "[LifeAnimation]\nlifeanimoffset = 33\n"
        "[CollisionOffset]\nCollisionBottomoffset = 11\nCollisionUpOffset = 12\n"
        "[BgColors]\nAlpha = 255\nMaxBg = 2\n1,2,3,4,5,6\n7,8,9,10,11,12\n");
    PlayPositions positions;
    EXPECT_EQ(positions.ReadPositionFile(nullptr, path.c_str()), 0);
    // The count, the colours and the ground value were stored before the failed check and are not
    // taken back.
    EXPECT_EQ(positions.mMaxBg, 2);
    EXPECT_EQ(positions.mBgColorLines, (std::vector<std::string>{"1,2,3,4,5,6", "7,8,9,10,11,12"}));
    EXPECT_EQ(positions.mPlayerDaxGround, 61);
    const PlayPositions builtIn;
    EXPECT_EQ(positions.mLifeAnimOffset, builtIn.mLifeAnimOffset);
    EXPECT_EQ(positions.mCollisionBottomoffset, builtIn.mCollisionBottomoffset);
    EXPECT_EQ(positions.mCollisionUpOffset, builtIn.mCollisionUpOffset);
    // The absence of the "m Collision..." lines shows that the reading ended before the offsets.
    EXPECT_EQ(WorldLog(),
              std::vector<std::string>{path + ": [LifeAnimation] lifeanimoffset is 0, not above 0" + kStops});
}

TEST_F(PlayPositionsTest, FileEndingBeforeMaxBgLinesCountsOnlyTheLinesRead) {
    // Seven lines are promised and two are there; the comment line between them is skipped and not
    // counted.
    const std::string path = WriteFile(
        "[PlayerPosition]\nPlayerDaxGround = 61\nPlayerZukGroundOffset = 41\n"
        "[BgColors]\nAlpha = 255\nMaxBg = 7\n1,2,3,4,5,6\n// a comment between them\n7,8,9,10,11,12\n");
    PlayPositions positions;
    EXPECT_EQ(positions.ReadPositionFile(nullptr, path.c_str()), 0);
    // The count stays as the file gave it while the list holds just two lines, so code that uses
    // mMaxBg must not take it for the size of mBgColorLines.
    EXPECT_EQ(positions.mMaxBg, 7);
    EXPECT_EQ(positions.mBgColorLines, (std::vector<std::string>{"1,2,3,4,5,6", "7,8,9,10,11,12"}));
    // Must stop the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(WorldLog().empty());
    EXPECT_EQ(WorldLog().front(), path + ": only 2 of 7 colour lines; the others keep built-in colours");
}

}  // namespace
