/*
 * Checks, for four resource sets, that paths, obstacle sizes, collision boxes and jump offsets fit
 * together, so that obstacles can be seen coming and avoided. Each test calls useSet first, which
 * points the shared platform objects at one set and fills mMarkers, mPositions and mWidth. Then
 * passing walks one path point by point and returns the box of the obstacle or collectable where
 * it meets the pair's lower box. The tests compare it with the pair's boxes, at rest or shifted by
 * the jump offsets.
 */
#include <algorithm>
#include <string>

#include "Screens/BaseScene.h"
#include "gameplay/PlayPositions.h"
#include "gameplay/Tract.h"
#include "platform/app/SharedState.h"
#include "platform/io/PropertyList.h"
#include "platform/render/Animation.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "tools/GeneratorTest.h"

namespace tools_tests {
namespace {

using platform::PlistValue;

// A box as the collision check sees it: bottom and top, left and right.
struct Box {
    float left, right, bottom, top;
    // Edges count: boxes spanning 10 to 20 and 20 to 30 touch, so clearing an obstacle takes a
    // real gap.
    bool touches(const Box& o) const { return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top; }
    Box raised(float dy) const { return {left, right, bottom + dy, top + dy}; }
};

// The shipped sets as a run meets them: the pair's boxes from the game-world layout, the
// jump offsets from the position file, the obstacles' boxes from their first frames, and
// the paths from the tracts, at the pair's x.
class PlayfieldTest : public GeneratorTest {
protected:
    void useSet(const std::string& set, float width, float height) {
        platform::resetSharedState();  // no frames or animations of the set before
        // Without this, a marker absent from the new layout would keep the box of the previous
        // set.
        mMarkers.clear();
        platform::FileUtils::shared().setPopupNotify(false);
        platform::FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/../../assets");
        platform::FileUtils::shared().setResourceDirectory(set);
        platform::GLView& view = platform::GLView::shared();
        view.reset();
        view.setFrameSize({width, height});
        view.setDesignResolutionSize({width, height});
        platform::Director::shared().setOpenGLView(&view);
        mWidth = width;
        PlistValue layout = platform::PropertyList::readFile("Layouts/gameworld.xml");
        const PlistValue& nodes = layout["CCNodes"];
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const PlistValue& n = nodes.at(i);
            float x = n["x"].floatValue(), y = n["y"].floatValue(), w = n["width"].floatValue() / 2,
                  h = n["height"].floatValue() / 2;
            // Layout nodes are given by centre and full size: x 100 with width 40 becomes 80 to
            // 120.
            mMarkers[n["name"].text()] = {x - w, x + w, y - h, y + h};
        }
        ASSERT_EQ(mPositions.ReadPositionFile(nullptr), 1);
    }

    // The box of an obstacle or collectable of `animation` where path `number` of `kind`
    // passes the pair, and how long it shows before it gets there at one point a frame.
    Box passing(short kind, short number, const std::string& animation, float* secondsShown = nullptr) {
        platform::Animation* a = BaseScene::loadCCAnimationXml("Sprites/Animation/" + animation + ".anim");
        EXPECT_NE(a, nullptr) << animation;
        // ASSERT macros need a function returning void, so a failed load is recorded above and
        // left here with an all-zero box.
        if (!a) return {};
        platform::Size size = a->getFrames().front().spriteFrame->getOriginalSize();
        Tract tract;
        EXPECT_TRUE(tract.LoadTract(kind, number));
        const Box& dax = mMarkers["k4vbotcoll_node"];
        int shown = -1;
        for (int i = 0; i < tract.getnoTractpoints(); ++i) {
            PointType p = tract.getCurTractPointInIndex(static_cast<short>(i));
            Box box{p.x - size.width / 2, p.x + size.width / 2, p.y - size.height / 2, p.y + size.height / 2};
            // Counting starts at the first point where the left edge is inside the right screen
            // edge; until then the box is off screen.
            if (shown < 0 && box.left < mWidth) shown = i;
            // Waiting until the left edge reaches the middle of the lower box makes the two
            // overlap sideways, as long as the path moves in small steps, so height alone decides
            // whether they touch.
            if (box.left <= (dax.left + dax.right) / 2) {
                // At 60 frames a second, a box first shown at point 10 that arrives at point 130
                // gives 2 seconds.
                if (secondsShown) *secondsShown = (i - shown) / 60.0f;
                return box;
            }
        }
        ADD_FAILURE() << "path " << number << " never reaches the pair";
        return {};
    }

    float mWidth = 0;
    // Keyed by node name; indexing with a name the layout lacks adds an all-zero box instead of
    // failing.
    std::map<std::string, Box> mMarkers;
    PlayPositions mPositions;
};

struct Set {
    const char* name;
    float width, height;
} const kSetSizes[] = {{"Resource480x320", 480, 320},
                   {"Resource800x480", 800, 480},
                   {"Resource1280x720", 1280, 720},
                   {"Resource1600x720", 1600, 720}};
const char* const kObstacles[] = {"k4voba", "k4vobb", "k4vobc"};

TEST_F(PlayfieldTest, ObstaclesShowForAboutTwoSecondsBeforeTheyReachThePair) {
    for (const Set& set : kSetSizes) {
        useSet(set.name, set.width, set.height);
        for (short path : {1, 3}) {
            SCOPED_TRACE(std::string(set.name) + " path " + std::to_string(path));
            float seconds = 0;
            passing(1, path, "k4vobb", &seconds);
            // The limits allow about 102 to 150 points. If the path never arrives, seconds stays 0
            // and fails here as well.
            EXPECT_GE(seconds, 1.7f);
            EXPECT_LE(seconds, 2.5f);
        }
    }
}

TEST_F(PlayfieldTest, AFusedJumpClearsLowObstaclesAndOnlyASplitClearsHighOnes) {
    for (const Set& set : kSetSizes) {
        useSet(set.name, set.width, set.height);
        const Box dax = mMarkers["k4vbotcoll_node"], zuk = mMarkers["k4vtopcoll_node"];
        const Box split = mMarkers["k4vspltcol_node"];
        const float up = mPositions.mCollisionUpOffset, lift = mPositions.mCollisionBottomoffset;
        for (const char* obstacle : kObstacles) {
            SCOPED_TRACE(std::string(set.name) + " " + obstacle);
            Box low = passing(1, 3, obstacle);
            EXPECT_TRUE(low.touches(dax)) << "a low obstacle must hit the pair that stays on the ground";
            EXPECT_FALSE(low.touches(dax.raised(up)) || low.touches(zuk.raised(up)));
            Box high = passing(1, 1, obstacle);
            EXPECT_FALSE(high.touches(dax) || high.touches(zuk)) << "a high obstacle passes over the running pair";
            EXPECT_TRUE(high.touches(zuk.raised(up))) << "and hits Zuk in a fused jump";
            // The split box is tried both where the layout puts it and raised by lift, so the
            // obstacle must miss it at both heights.
            EXPECT_FALSE(high.touches(dax.raised(up)) || high.touches(split) || high.touches(split.raised(lift)))
                << "only a split clears it";
        }
        SCOPED_TRACE(std::string(set.name) + " collectable");
        Box item = passing(2, 1, "k4vclt01");
        EXPECT_FALSE(item.touches(dax) || item.touches(zuk)) << "collectables need a jump";
        EXPECT_TRUE(item.touches(dax.raised(up)));
    }
}

}  // namespace
}  // namespace tools_tests
