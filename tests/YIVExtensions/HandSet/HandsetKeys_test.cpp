/*
 * Checks the way from a key or touch event to the focus, on a screen whose buttons come from the
 * grid layout and whose numbers come from a tab file. The focus keys act on release: keys 19 to 22
 * step the focus and keys 51 and 99 press the focused button, while a touch moves the focus as
 * soon as it goes down. The screen's pressed list and backKeys count record what reached it.
 */
#include <string>
#include <vector>

#include "YIVExtensions/Screens/ScreenTest.h"
#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"

namespace screens {
namespace {

// A screen built from the grid layout and its tab file, driven by key clicks and touches.
class HandsetKeysTest : public ScreenTest {
protected:
    // The order matters. The switch has to be on before the tab file is loaded for the default
    // button b5 to get the focus, and the layout has to come first because the tab file fills in
    // records of buttons that already exist.
    ProbeScreen* openGrid(bool handset) {
        HandSet::mEnabled = handset;
        ProbeScreen* screen = runScreen();
        screen->loadPlist("Layouts/grid.xml", screen, true);
        screen->loadTabInfo("Layouts/grid.tab");
        return screen;
    }
    static std::string focused(ProbeScreen* screen) {
        ControlButton* hovered = HandSet::FindHoverObject(screen->GetUIRegistry());
        return hovered ? dynamic_cast<TabIndex*>(hovered->getUserObject())->GetName() : "";
    }
};

TEST_F(HandsetKeysTest, DpadKeyMovesTheFocusOnceWhenItIsReleased) {
    ProbeScreen* screen = openGrid(true);
    EXPECT_EQ(focused(screen), "b5");
    EXPECT_TRUE(screen->find<ControlButton>("b5")->isHighlighted());

    struct Step {
        int key;
        const char* lands;
    };
    // Each step starts where the last one landed: up from b5 to b2, right to b3, down to b6, left
    // to b5, down to b8.
    for (const Step& step : {Step{19, "b2"}, Step{22, "b3"}, Step{20, "b6"}, Step{21, "b5"}, Step{20, "b8"}}) {
        pressKey(step.key);
        EXPECT_NE(focused(screen), step.lands) << "moved on key down " << step.key;
        releaseKey(step.key);
        EXPECT_EQ(focused(screen), step.lands) << "key " << step.key;
    }
    EXPECT_TRUE(mLog.lines().empty());
}

TEST_F(HandsetKeysTest, SelectKeyPressesTheFocusedButtonWhenItIsReleased) {
    ProbeScreen* screen = openGrid(true);
    Node* middle = screen->find("b5");
    // The size is read between press and release: 0 before the first key has acted, 1 before the
    // second.
    for (int key : {51, 99}) {
        pressKey(key);
        EXPECT_EQ(screen->pressed.size(), key == 51 ? 0u : 1u);
        releaseKey(key);
    }
    EXPECT_EQ(screen->pressed, (std::vector<Node*>{middle, middle}));
}

TEST_F(HandsetKeysTest, TouchDownTakesTheFocusAndTheKeysGoOnFromThere) {
    ProbeScreen* screen = openGrid(true);
    // The layout counts y from the bottom of the 480 high screen and a touch counts it from the
    // top, so b1 at y 400 is touched at 80.
    touchDown({200, 480 - 400});  // b1
    EXPECT_EQ(focused(screen), "b1");
    EXPECT_FALSE(screen->find<ControlButton>("b5")->isHighlighted());
    touchUp({200, 480 - 400});
    EXPECT_EQ(screen->pressed, std::vector<Node*>{screen->find("b1")});
    // Right from b1 is b2; from the old focus b5 it would have been b6.
    clickKey(22);
    EXPECT_EQ(focused(screen), "b2");
}

TEST_F(HandsetKeysTest, WithoutDefaultFocusTheFirstKeyOnlyLogs) {
    HandSet::mEnabled = true;
    ProbeScreen* screen = runScreen();
    screen->loadPlist("Layouts/grid.xml", screen, true);
    screen->loadTabInfo("Layouts/nohover.tab");
    // A step and a press both need a focused button, so each of these keys leaves one line and
    // changes nothing.
    clickKey(19);
    clickKey(51);
    EXPECT_EQ(focused(screen), "");
    EXPECT_TRUE(screen->pressed.empty());
    EXPECT_EQ(mLog.lines().size(), 2u);
    EXPECT_TRUE(mLog.contains("Error unable to find a highlighted control widget"));
}

TEST_F(HandsetKeysTest, HandsetKeysDoNothingWhileNavigationIsOff) {
    ProbeScreen* screen = openGrid(false);
    // The switch goes on again after the keys, so the focus that is looked for would show if
    // loading or a key had set one.
    for (int key : {19, 20, 21, 22, 51, 99}) clickKey(key);
    HandSet::mEnabled = true;
    EXPECT_EQ(focused(screen), "");
    EXPECT_TRUE(screen->pressed.empty());
    EXPECT_TRUE(mLog.lines().empty());
}

TEST_F(HandsetKeysTest, PauseKeysActAsTheBackKeyInEitherMode) {
    // A new screen is opened on each pass, so its count starts at 0 again. Keys 104 and 105 add
    // one each, on release, which makes 2.
    for (bool handset : {true, false}) {
        ProbeScreen* screen = openGrid(handset);
        pressKey(104);
        EXPECT_EQ(screen->backKeys, 0);
        releaseKey(104);
        clickKey(105);
        clickKey(50);  // not one of the screen's keys
        EXPECT_EQ(screen->backKeys, 2) << "handset " << handset;
    }
}

}  // namespace
}  // namespace screens
