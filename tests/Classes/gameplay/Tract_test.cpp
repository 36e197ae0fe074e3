/*
 * Loads tract files by kind and number and checks the path of points each one gives. A tract is
 * built from control points, with y flipped against the window height and a point about every 8
 * pixels along a segment. The lookups are then tried inside the path, past its end and on an empty
 * path; they must give a usable answer each time, since callers may pass an index that has run
 * beyond the last point. A file that cannot be used must leave the path empty and log its reason
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/Tract.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "support/HeadlessTest.h"
#include "support/RecordingMessageBox.h"

namespace {

// Tract files from the fixture tree, on the headless 800x480 view.
class TractTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The search root belongs to the shared FileUtils and would outlast the test, so TearDown
        // resets it.
        platform::FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/tracts");
    }
    void TearDown() override {
        platform::FileUtils::shared().reset();
        HeadlessTest::TearDown();
    }

    static std::vector<PointType> Points(const Tract& tract) {
        std::vector<PointType> points;
        for (int i = 0; i < tract.getnoTractpoints(); ++i) points.push_back(tract.getCurTractPointInIndex(i));
        return points;
    }

    // Keeps the tract's own lines; what other code logs during the loading is left out.
    std::vector<std::string> TractLog() const {
        std::vector<std::string> lines;
        for (const auto& line : log.lines())
            if (line.tag == "Tract") lines.push_back(line.text);
        return lines;
    }

    platform::RecordingLogSink log;
    platform::RecordingMessageBox messageBoxes;
};

TEST_F(TractTest, TwoPointTractIsFlippedAgainstTheWindowHeight) {
    Tract tract;
    EXPECT_TRUE(tract.LoadTract(1, 1));
    EXPECT_EQ(tract.getnoCtrlpoints(), 2);
    // The 80 pixels make 80 / 8 = 10 steps and so 11 points. Coordinates are cut to whole pixels,
    // not rounded, which is why 47 stands where even steps would give 48. The y of 0 becomes 480 -
    // 0 = 480.
    EXPECT_EQ(Points(tract), (std::vector<PointType>{{0, 480}, {8, 480}, {16, 480}, {24, 480}, {32, 480}, {40, 480},
                                                     {47, 480}, {55, 480}, {63, 480}, {71, 480}, {80, 480}}));
    EXPECT_EQ(tract.getNoOfPointsTillCtrlPoint(1), 10);
    EXPECT_TRUE(TractLog().empty());
}

TEST_F(TractTest, ThreePointTractListsItsInnerControlPointTwice) {
    Tract tract;
    ASSERT_TRUE(tract.LoadTract(1, 2));
    // Each 40-pixel segment gives 40 / 8 + 1 = 6 points including both ends, so (40, 140) ends the
    // first at index 5 and starts the second at index 6.
    EXPECT_EQ(Points(tract), (std::vector<PointType>{{0, 100}, {8, 111}, {16, 122}, {23, 131}, {31, 137}, {40, 140},
                                                     {40, 140}, {48, 137}, {56, 131}, {63, 122}, {71, 111}, {80, 100}}));
    EXPECT_EQ(tract.getNoOfPointsTillCtrlPoint(0), 0);
    EXPECT_EQ(tract.getNoOfPointsTillCtrlPoint(1), 5);
    EXPECT_EQ(tract.getNoOfPointsTillCtrlPoint(2), 11);
    // There is no control point 3; such a number gives 0, the same answer as for the first control
    // point.
    EXPECT_EQ(tract.getNoOfPointsTillCtrlPoint(3), 0);
    PointType start{0, 100};
    PointType middle{40, 140};
    EXPECT_EQ(tract.GetIndexOfCurPoint(&start), 1);
    // The lookup gives the index after the point: the start at index 0 gives 1, and the middle,
    // found at 5 and 6, gives 7.
    EXPECT_EQ(tract.GetIndexOfCurPoint(&middle), 7);
}

TEST_F(TractTest, LookupsAreLimitedToTheLastPoint) {
    // The collectable tract's file has no final line break; its last point line still reads whole.
    Tract tract;
    ASSERT_TRUE(tract.LoadTract(2, 1));
    ASSERT_EQ(tract.getnoTractpoints(), 7);
    const PointType last = tract.getCurTractPointInIndex(6);
    EXPECT_EQ(last, (PointType{48, 480}));
    EXPECT_EQ(tract.getCurTractPointInIndex(7), last);
    EXPECT_EQ(tract.getCurTractPointInIndex(32767), last);

    PointType pair[2];
    // Asks for the points at 5 and 5 + 3 = 8; the second is past the end and is limited to index
    // 6.
    tract.getCurTractPoint(pair, 5, 3);
    EXPECT_EQ(pair[0], tract.getCurTractPointInIndex(5));
    EXPECT_EQ(pair[1], last);
    tract.getCurTractPoint(pair, 40, 1);
    EXPECT_EQ(pair[0], last);

    PointType beyond{48, 0};
    // The answer can equal the number of points, so it is not always a valid index;
    // getCurTractPointInIndex limits it when it is passed on.
    EXPECT_EQ(tract.GetIndexOfCurPoint(&beyond), 7);
}

TEST_F(TractTest, LongestPathThatFitsIsKept) {
    Tract tract;
    EXPECT_TRUE(tract.LoadTract(1, 8));
    EXPECT_EQ(tract.getnoTractpoints(), Tract::kMaxTractPoints);
    // 19999 steps of 8 pixels end at x = 159992, so a point's coordinates need more than 16 bits.
    EXPECT_EQ(tract.getCurTractPointInIndex(Tract::kMaxTractPoints - 1), (PointType{159992, 480}));
}

struct FaultCase {
    short kind;
    short number;
    const char* line;  // nullptr: the tract itself logs nothing
};

// Names each case by its file, so test names stay the same from build to build.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << "kind " << c.kind << " number " << c.number; }

// Adds the parameter through WithParamInterface because TractTest already brings in the test base
// class, which TestWithParam would bring in a second time.
class TractFaultTest : public TractTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(TractFaultTest, UnusableFileLeavesAnEmptyPathAndSaysWhyOnce) {
    const FaultCase& c = GetParam();
    Tract tract;
    EXPECT_FALSE(tract.LoadTract(c.kind, c.number));
    EXPECT_EQ(tract.getnoTractpoints(), 0);
    // Comparing the whole list means that a second line about the same fault fails too.
    EXPECT_EQ(TractLog(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});

    // An empty path answers every lookup without reading outside it.
    EXPECT_EQ(tract.getCurTractPointInIndex(3), (PointType{0, 0}));
    // Filled with 9 beforehand, so that (0, 0) shows the call wrote the point and did not just
    // leave it alone.
    PointType pair[2] = {{9, 9}, {9, 9}};
    tract.getCurTractPoint(pair, 0, 1);
    EXPECT_EQ(pair[1], (PointType{0, 0}));
    PointType p{0, 0};
    EXPECT_EQ(tract.GetIndexOfCurPoint(&p), 0);
    EXPECT_EQ(tract.getNoOfPointsTillCtrlPoint(0), 0);
}

// Where a message holds two counts, the first is what was found and the second what the file
// promised or the limit allows.
INSTANTIATE_TEST_SUITE_P(
    Files, TractFaultTest,
    ::testing::Values(
        FaultCase{1, 3, "Raw/qvob03.tract: a path needs two control points, it has 1; the path stays empty"},
        FaultCase{1, 4, "Raw/qvob04.tract: control points 2 and 3 are the same point; the path stays empty"},
        FaultCase{1, 5, "Raw/qvob05.tract: 2 point lines, \"noofPoints\" says 3; the path stays empty"},
        FaultCase{1, 6, "Raw/qvob06.tract: point line 2 \"80;0\" does not hold two numbers; the path stays empty"},
        FaultCase{1, 7, "Raw/qvob07.tract: the path would have 20002 points, more than 20000; the path stays empty"},
        FaultCase{1, 9, "Raw/qvob09.tract: \"noofPoints\" under [GENERAL] is absent or not above 0; the path stays empty"},
        FaultCase{1, 10, "Raw/qvob10.tract: \"noofPoints\" under [GENERAL] is absent or not above 0; the path stays empty"},
        FaultCase{2, 99, nullptr},
        FaultCase{3, 1, "tract kind 3 is neither 1 (obstacles) nor 2 (collectables)"}));

}  // namespace
