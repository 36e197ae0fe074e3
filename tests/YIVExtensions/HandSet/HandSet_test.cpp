/*
 * Drives the static HandSet functions directly on a small set of buttons, without a layout file or
 * key events. A button takes part through two things: its entry in the registry, which HandSet
 * looks names and numbers up in, and the TabIndex record it carries as user object, which names
 * its neighbours. A test builds its buttons, gives one the focus with SetHoverOn, then steps,
 * clicks or resets and looks at the focus, the highlight and the log. The switch HandSet::mEnabled
 * is shared static state, so SetUp turns it on before a test begins.
 */
#include <string>
#include <vector>

#include "YIVExtensions/Screens/ScreenTest.h"
#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"
#include "platform/base/Dictionary.h"
#include "platform/scene/Layer.h"

namespace screens {
namespace {

// Buttons in a running scene, registered as the layout loader registers them, with
// their numbers set in code.
class HandSetTest : public ScreenTest {
protected:
    // The layer is put into a running scene and one frame is stepped before buttons are added,
    // because the pulse is an action and needs a running node to advance.
    void SetUp() override {
        ScreenTest::SetUp();
        HandSet::mEnabled = true;
        mLayer = Layer::create();
        Scene* scene = Scene::create();
        scene->addChild(mLayer);
        Director::shared().runWithScene(scene);
        stepFrames(1);
        mRegistry = Dictionary::create();
    }

    // Numbers are given in the order own, up, down, left, right, and 0 means no neighbour that
    // way. The local reference to the record ends with this function, so from then on the button's
    // user object is what keeps it. The name goes into both the record and the registry, which
    // lets focused() compare a record's name with a registry key.
    ControlButton* add(const std::string& name, int id, int up = 0, int down = 0, int left = 0, int right = 0) {
        ControlButton* button = ControlButton::create();
        RefPtr<TabIndex> record = adopt(new TabIndex(name.c_str()));
        record->SetTabIndex(id, up, down, left, right);
        button->setUserObject(record.get());
        mLayer->addChild(button);
        mRegistry->setObject(button, name);
        return button;
    }

    // The 3 x 3 grid of the fixture tab file: b1 b2 b3 / b4 b5 b6 / b7 b8 b9.
    void addGrid() {
        // For example k = 6 gives row 1, column 2: up 3, down 9, left 5 and right 0, as it stands
        // at the right edge.
        for (int k = 1; k <= 9; ++k) {
            int row = (k - 1) / 3, column = (k - 1) % 3;
            const std::string name{'b', static_cast<char>('0' + k)};
            add(name, k, row > 0 ? k - 3 : 0, row < 2 ? k + 3 : 0, column > 0 ? k - 1 : 0,
                column < 2 ? k + 1 : 0);
        }
    }

    ControlButton* button(const std::string& name) const {
        return dynamic_cast<ControlButton*>(mRegistry->objectForKey(name));
    }
    // An empty string means that no button has the focus; otherwise the name comes from the
    // focused button's record, not from its registry key.
    std::string focused() const {
        ControlButton* hovered = HandSet::FindHoverObject(mRegistry.get());
        return hovered ? dynamic_cast<TabIndex*>(hovered->getUserObject())->GetName() : "";
    }
    // The focus as it shows: highlighted and pulsing.
    static bool showsFocus(ControlButton* button) {
        return button->isHighlighted() && button->getActionByTag(HandSet::kHoverActionTag) != nullptr;
    }

    Layer* mLayer = nullptr;
    RefPtr<Dictionary> mRegistry;
};

TEST_F(HandSetTest, StepMovesAlongTheTabNumbersOverHiddenAndDisabledButtons) {
    struct Case {
        const char* from;
        TabType direction;
        std::vector<const char*> hidden, disabled;
        const char* lands;
    };
    // From b8 upwards with b5 hidden, the step reads b5's own up number, 2, and lands on b2. From
    // b7 to the right, b8 and b9 are both unusable and b9's right number is 0, so the focus stays
    // on b7.
    const Case cases[] = {
        {"b5", kTabUp, {}, {}, "b2"},
        {"b5", kTabRight, {}, {}, "b6"},
        {"b5", kTabDown, {}, {}, "b8"},
        {"b5", kTabLeft, {}, {}, "b4"},
        {"b3", kTabRight, {}, {}, "b3"},            // number 0: nowhere to go
        {"b8", kTabUp, {"b5"}, {}, "b2"},           // over a hidden button
        {"b1", kTabRight, {}, {"b2"}, "b3"},        // over a disabled one
        {"b7", kTabRight, {"b9"}, {"b8"}, "b7"},    // only unusable ones up to the edge
        {"b9", kTabLeft, {"b8"}, {}, "b7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " in direction " << c.direction);
        // Registry and layer each hold the buttons, so both are emptied before the next grid is
        // built; otherwise highlights and disabled states of the last case would remain.
        mRegistry->removeAllObjects();
        mLayer->removeAllChildren();
        mLog.clear();
        addGrid();
        for (const char* name : c.hidden) button(name)->setVisible(false);
        for (const char* name : c.disabled) button(name)->setEnabled(false);
        HandSet::SetHoverOn(mRegistry.get(), c.from);

        // A step that finds no usable button before the edge still counts as done: it returns true
        // and logs nothing.
        EXPECT_TRUE(HandSet::SetHighLightOn(mRegistry.get(), c.direction));
        EXPECT_EQ(focused(), c.lands);
        EXPECT_TRUE(showsFocus(button(c.lands)));
        // Where the focus stays put, the starting button has to remain highlighted, so this check
        // is for real moves.
        if (std::string(c.lands) != c.from) {
            EXPECT_FALSE(button(c.from)->isHighlighted());
        }
        EXPECT_TRUE(mLog.lines().empty());
    }
}

TEST_F(HandSetTest, StepThatCannotFindItsWayFailsWithALogLineAndKeepsTheFocus) {
    // No button has the number 42. The first step fails earlier than that, since nothing is
    // focused yet, and so it logs a different line from the second.
    add("first", 1, 42);
    add("second", 2);
    EXPECT_FALSE(HandSet::SetHighLightOn(mRegistry.get(), kTabUp));
    EXPECT_TRUE(mLog.contains("Error unable to find a highlighted control widget"));

    mLog.clear();
    HandSet::SetHoverOn(mRegistry.get(), "first");
    EXPECT_FALSE(HandSet::SetHighLightOn(mRegistry.get(), kTabUp));
    EXPECT_EQ(mLog.lines().size(), 1u);
    EXPECT_TRUE(mLog.contains("Error unable to find a widget with tab index 42"));
    EXPECT_EQ(focused(), "first");
    EXPECT_TRUE(showsFocus(button("first")));
}

TEST_F(HandSetTest, ButtonsSharingANumberAreReachedThroughTheFirstRegistered) {
    // Up from start is 5, a number that both other buttons carry; registration order decides
    // between them.
    add("start", 1, 5);
    add("early", 5);
    add("late", 5);
    HandSet::SetHoverOn(mRegistry.get(), "start");
    EXPECT_TRUE(HandSet::SetHighLightOn(mRegistry.get(), kTabUp));
    EXPECT_EQ(focused(), "early");
}

TEST_F(HandSetTest, RingOfUnusableButtonsEndsTheStepAndKeepsTheFocus) {
    // The up numbers run 1, 2, 3, 2, 3 and so on without coming back to 1, so reaching the start
    // again cannot be what ends the walk. It has to stop by itself, and it leaves one log line.
    add("start", 1, 2);
    add("hidden", 2, 3)->setVisible(false);
    add("disabled", 3, 2)->setEnabled(false);
    HandSet::SetHoverOn(mRegistry.get(), "start");

    EXPECT_TRUE(HandSet::SetHighLightOn(mRegistry.get(), kTabUp));
    EXPECT_EQ(focused(), "start");
    EXPECT_TRUE(showsFocus(button("start")));
    EXPECT_EQ(mLog.lines().size(), 1u);
}

TEST_F(HandSetTest, StepLeadingBackToTheFocusedButtonKeepsItsFocusShown) {
    // Here the walk goes 1, 2, 1 and does return to its start. The button is then both the old and
    // the new focus, so taking the focus off the old one must not leave it unlit.
    add("start", 1, 2);
    add("hidden", 2, 1)->setVisible(false);
    HandSet::SetHoverOn(mRegistry.get(), "start");

    EXPECT_TRUE(HandSet::SetHighLightOn(mRegistry.get(), kTabUp));
    EXPECT_EQ(focused(), "start");
    EXPECT_TRUE(showsFocus(button("start")));
}

TEST_F(HandSetTest, FocusPulsesBetweenItsScalesAndClearingPutsTheButtonBack) {
    ControlButton* only = add("only", 1);
    HandSet::SetHoverOn(mRegistry.get(), "only");
    HandSet::SetHoverOn(only);  // shown again: still one pulse
    EXPECT_EQ(only->numberOfRunningActions(), 1u);
    EXPECT_TRUE(showsFocus(only));

    // At 60 frames a second, 12 frames are one 0.2 s leg of the pulse: up to 1.1, down to 0.9, up
    // to 1.1 again.
    stepFrames(12);  // 0.2 s: grown
    EXPECT_NEAR(only->getScale(), 1.1f, 0.01f);
    stepFrames(12);  // shrunk
    EXPECT_NEAR(only->getScale(), 0.9f, 0.01f);
    stepFrames(12);
    EXPECT_NEAR(only->getScale(), 1.1f, 0.01f);

    HandSet::ResetHover(mRegistry.get());
    EXPECT_EQ(focused(), "");
    EXPECT_FALSE(only->isHighlighted());
    // The reset comes while the button is at about 1.1, so the scale has to be set back and not
    // merely left where the pulse stopped.
    EXPECT_EQ(only->getScale(), 1.0f);
    EXPECT_EQ(only->numberOfRunningActions(), 0u);
}

TEST_F(HandSetTest, ClickSendsTouchUpInsideToTheFocusedButtonOnlyWhileItIsUsable) {
    ProbeScreen* target = BaseScene::create<ProbeScreen>();
    ControlButton* only = add("only", 1);
    only->addTarget(target, handler<ControlHandler>(&ProbeScreen::onPressed), ControlEvent::TouchUpInside);

    // Of the four clicks just the second finds a focused button that is visible and enabled. The
    // other three send no event and log the same line each.
    HandSet::SetClickOnHoveredButton(mRegistry.get());  // nothing focused
    HandSet::SetHoverOn(mRegistry.get(), "only");
    HandSet::SetClickOnHoveredButton(mRegistry.get());
    only->setVisible(false);
    HandSet::SetClickOnHoveredButton(mRegistry.get());
    only->setVisible(true);
    only->setEnabled(false);
    HandSet::SetClickOnHoveredButton(mRegistry.get());

    EXPECT_EQ(target->pressed, std::vector<Node*>{only});
    EXPECT_EQ(mLog.lines().size(), 3u);
    for (const RecordingLogSink::Line& line : mLog.lines())
        EXPECT_EQ(line.text, "Error unable to find a highlighted control widget");
}

TEST_F(HandSetTest, NothingHappensWhileHandsetNavigationIsOff) {
    addGrid();
    // The calls below cover focusing by name, stepping, clicking and focusing a button directly.
    HandSet::mEnabled = false;
    HandSet::SetHoverOn(mRegistry.get(), "b5");
    EXPECT_FALSE(HandSet::SetHighLightOn(mRegistry.get(), kTabUp));
    HandSet::SetClickOnHoveredButton(mRegistry.get());
    HandSet::SetHoverOn(button("b1"));

    // Switched on again before looking, so that the switch itself cannot be why no focus is found.
    HandSet::mEnabled = true;
    EXPECT_EQ(focused(), "");
    EXPECT_FALSE(button("b1")->isHighlighted());
    EXPECT_TRUE(mLog.lines().empty());
}

}  // namespace
}  // namespace screens
