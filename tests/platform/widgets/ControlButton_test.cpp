/*
 * Drives a ControlButton on a running 800x480 scene and checks which events reach its targets and
 * which state and background it shows. Some tests send finger positions through the fixture's
 * touch helpers; others call the button's own methods to reach orders of calls a finger would not
 * give. The fixture's recorder appends each event it receives to a list, so one comparison checks
 * both kind and order. The numbers in those lists are single event bits, such as 1 for TouchDown,
 * 32 for TouchUpInside and 256 for ValueChanged.
 */
#include "platform/widgets/ControlButton.h"
#include "platform/scene/Touch.h"
#include "tests/platform/widgets/WidgetTest.h"

namespace widgets {
namespace {

// Count is a bit position, so this sets each bit below it; a Count of 3 would give 7.
constexpr unsigned int kAllEvents = (1u << ControlEvent::Count) - 1;
// The button spans x 80..120 and y 90..110 of the 800x480 world; view y runs downwards.
const Vec2 kInside{100, 380};
// World (115, 105), since 480 - 375 = 105: a second point on the button, so that a move can stay
// on it.
const Vec2 kInsideToo{115, 375};
const Vec2 kOutside{300, 380};

class ControlButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        scene = runScene();
        normal = patch(40, 20);
        button = ControlButton::create(nullptr, normal);
        button->setPosition(100, 100);
        // The recorder has to listen to all events, or a stray one would go unnoticed in the
        // expected lists.
        button->addTarget(recorder.get(), handler<ControlHandler>(&Recorder::onControlEvent), kAllEvents);
        scene->addChild(button);
    }

    Scene* scene = nullptr;
    NinePatchSprite* normal = nullptr;
    // A plain pointer: the scene keeps the button alive, so a test that takes it out must hold a
    // reference of its own.
    ControlButton* button = nullptr;
    RefPtr<Recorder> recorder = adopt(new Recorder);
};

TEST_F(ControlButtonTest, TouchesSendTheirEventsAndHighlightWhileTheFingerIsOn) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;
        bool highlightedBeforeUp;
        std::vector<unsigned int> events;
    };
    // In the last case the first move out gives 16, the next one still outside gives 4, coming
    // back gives 8 and letting go gives 32.
    for (const Case& c : {
             Case{"tap", {}, true, {1, 32}},
             Case{"drag inside", {kInsideToo}, true, {1, 2, 32}},
             Case{"drag out and let go", {kOutside}, false, {1, 16, 64}},
             Case{"out and back", {kOutside, Vec2{310, 380}, kInside}, true, {1, 16, 4, 8, 32}},
         }) {
        SCOPED_TRACE(c.what);
        recorder->events.clear();
        touchDown(kInside);
        EXPECT_TRUE(button->isHighlighted());
        EXPECT_EQ(button->getState(), ControlButton::State::Highlighted);
        Vec2 last = kInside;
        // The assignment also remembers the point, so touchUp lifts the finger where it last was;
        // for the tap that is kInside.
        for (Vec2 move : c.moves) touchMove(last = move);
        EXPECT_EQ(button->isHighlighted(), c.highlightedBeforeUp);
        touchUp(last);
        EXPECT_FALSE(button->isHighlighted());
        EXPECT_EQ(recorder->events, c.events);
    }
    // The senders are not cleared between cases, so this is the sender of the very first event.
    EXPECT_EQ(recorder->senders.front(), button);

    recorder->events.clear();
    tap(kOutside);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(ControlButtonTest, CancelWithNoTouchLetsGoAndSendsTouchCancel) {
    // A highlight set by code is enough for the cancel to send its event (128), though no finger
    // is down.
    button->setHighlighted(true);
    button->touchCancelled(nullptr);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(recorder->events, (std::vector<unsigned int>{128}));

    // A touch in progress ends with the cancel: letting go afterwards sends nothing.
    recorder->events.clear();
    touchDown(kInside);
    button->touchCancelled(nullptr);
    touchUp(kInside);
    EXPECT_EQ(recorder->events, (std::vector<unsigned int>{1, 128}));
}

// The first end or cancel finishes a press, and what follows sends nothing: Began, Cancelled,
// Ended gives 1 and 128 but no 32.
TEST_F(ControlButtonTest, TouchEventsOutOfOrderSendNothingMore) {
    enum Step { Began, Moved, Ended, Cancelled };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<unsigned int> events;
    };
    // As code might hand them over directly: a touch at the button's centre.
    RefPtr<Touch> touch = adopt(new Touch(5, kInside, Vec2{100, 100}));
    for (const Case& c : {
             Case{"move and end with no touch down", {Moved, Ended}, {}},
             Case{"end twice", {Began, Ended, Ended}, {1, 32}},
             Case{"cancel after the end", {Began, Ended, Cancelled}, {1, 32}},
             Case{"end after the cancel", {Began, Cancelled, Ended}, {1, 128}},
             Case{"cancel with nothing pressed", {Cancelled}, {}},
         }) {
        SCOPED_TRACE(c.what);
        recorder->events.clear();
        for (Step step : c.steps) {
            if (step == Began) button->touchBegan(touch.get());
            if (step == Moved) button->touchMoved(touch.get());
            if (step == Ended) button->touchEnded(touch.get());
            if (step == Cancelled) button->touchCancelled(touch.get());
        }
        EXPECT_EQ(recorder->events, c.events);
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(ControlButtonTest, LeavingTheScreenMidTouchLetsGoWithoutSending) {
    // Without this reference removeFromParent could free the button, which the lines below still
    // use.
    RefPtr<ControlButton> kept(button);
    touchDown(kInside);
    button->removeFromParent();
    EXPECT_FALSE(button->isHighlighted());
    touchUp(kInside);  // the dispatcher has forgotten the button's touch
    EXPECT_EQ(recorder->events, (std::vector<unsigned int>{1}));

    // The list is not cleared, so the new tap adds 1 and 32 after the first 1, and shows that the
    // dropped touch does not block a later one.
    scene->addChild(button);
    tap(kInside);
    EXPECT_EQ(recorder->events, (std::vector<unsigned int>{1, 1, 32}));
}

TEST_F(ControlButtonTest, DisabledOrHiddenButtonIgnoresTouches) {
    NinePatchSprite* disabled = patch(40, 20);
    button->setBackground(disabled, ControlButton::State::Disabled);
    // Highlighted first, so that disabling has a highlight to take away.
    button->setHighlighted(true);
    button->setEnabled(false);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->getState(), ControlButton::State::Disabled);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
    tap(kInside);
    EXPECT_TRUE(recorder->events.empty());

    button->setEnabled(true);
    EXPECT_TRUE(normal->isVisible());
    // The scene is hidden, not the button: a hidden ancestor must be enough to keep touches off.
    scene->setVisible(false);
    tap(kInside);
    EXPECT_TRUE(recorder->events.empty());

    scene->setVisible(true);
    tap(kInside);
    EXPECT_EQ(recorder->events, (std::vector<unsigned int>{1, 32}));
}

TEST_F(ControlButtonTest, EventsSentByCodeReachTheTargetsRegisteredForThem) {
    auto other = adopt(new Recorder);
    button->addTarget(other.get(), handler<ControlHandler>(&Recorder::onOtherControlEvent),
                      ControlEvent::TouchUpInside);
    // Two bits in one call are sent as two events, 1 before 32, although the expression names them
    // the other way round.
    button->sendActionsForControlEvents(ControlEvent::TouchUpInside | ControlEvent::TouchDown);
    EXPECT_EQ(recorder->events, (std::vector<unsigned int>{1, 32}));
    EXPECT_EQ(other->otherEvents, (std::vector<unsigned int>{32}));

    // Takes away this one bit only, so the recorder still gets 256 below but no second 32.
    button->removeTarget(recorder.get(), handler<ControlHandler>(&Recorder::onControlEvent),
                         ControlEvent::TouchUpInside);
    button->sendActionsForControlEvents(ControlEvent::TouchUpInside | ControlEvent::ValueChanged);
    EXPECT_EQ(recorder->events, (std::vector<unsigned int>{1, 32, 256}));
    EXPECT_EQ(other->otherEvents, (std::vector<unsigned int>{32, 32}));
}

// Takes the button off the screen when pressed, as a screen that closes itself does.
class Closer : public Ref {
public:
    void onPressed(Ref* sender, unsigned int) {
        // This can drop the scene's reference while the next line still uses the sender, so the
        // button has to be kept alive until its handlers return.
        static_cast<ControlButton*>(sender)->removeFromParent();
        // A null target with a null handler stands for every registration, the recorder's
        // included.
        static_cast<ControlButton*>(sender)->removeTarget(nullptr, nullptr, kAllEvents);
    }
};

TEST_F(ControlButtonTest, HandlerMayRemoveTheButtonAndItsTargets) {
    auto closer = adopt(new Closer);
    ControlButton* lone = ControlButton::create(nullptr, patch(40, 20));
    // The closer has to run before the recorder: only then does the recorder's empty list show
    // that a target removed during a send is no longer called by it.
    lone->addTarget(closer.get(), handler<ControlHandler>(&Closer::onPressed), ControlEvent::TouchUpInside);
    lone->addTarget(recorder.get(), handler<ControlHandler>(&Recorder::onControlEvent), ControlEvent::TouchUpInside);
    lone->setPosition(400, 240);
    scene->addChild(lone);
    AutoreleasePool::shared().drain();  // the scene now holds the only reference

    // As a handset click sends it: no touch dispatch holds the button meanwhile.
    lone->sendActionsForControlEvents(ControlEvent::TouchUpInside);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(ControlButtonTest, StatesWithoutTheirOwnBackgroundShowTheNormalOneOrNone) {
    // Setting a null frame differs from setting nothing: Selected now has no picture, while states
    // never set fall back to the normal one.
    button->setBackgroundFrame(nullptr, ControlButton::State::Selected);
    EXPECT_EQ(button->backgroundFor(ControlButton::State::Highlighted), normal);
    EXPECT_EQ(button->backgroundFor(ControlButton::State::Disabled), normal);
    EXPECT_EQ(button->backgroundFor(ControlButton::State::Selected), nullptr);

    button->setSelected(true);
    EXPECT_FALSE(normal->isVisible());
    // Highlighted wins over Selected and, with no picture of its own, brings the normal one back.
    button->setHighlighted(true);
    EXPECT_TRUE(normal->isVisible());
}

TEST_F(ControlButtonTest, BackgroundFitsTheTitleOnlyWhenAdjusting) {
    Node* title = Node::create();
    title->setContentSize(Size{50, 20});
    button->setTitle(title);
    struct Case {
        bool adjust;
        Size preferred;
        Size size;
    };
    // A 50x20 title gives 74x24, so fitting adds 24 and 4. When adjusting, the preferred size is a
    // minimum for each side: 100x10 gives max(74, 100) = 100 and max(24, 10) = 24. When not
    // adjusting, 60x30 is taken as it is, though narrower than the fitted width.
    for (const Case& c : {Case{true, {}, {74, 24}}, Case{true, {100, 10}, {100, 24}}, Case{false, {}, {74, 24}},
                          Case{false, {60, 30}, {60, 30}}}) {
        SCOPED_TRACE(c.size.width);
        button->setPreferredSize(c.preferred);
        button->setAdjustsBackgroundToTitle(c.adjust);
        EXPECT_EQ(button->getContentSize(), c.size);
        EXPECT_EQ(normal->getContentSize(), c.size);
        EXPECT_EQ(title->getPosition(), (Vec2{c.size.width / 2, c.size.height / 2}));
    }

    // Not adjusting, with no preferred size: the picture keeps the size it was given.
    ControlButton* plain = ControlButton::create(nullptr, patch(40, 20));
    plain->setAdjustsBackgroundToTitle(false);
    EXPECT_EQ(plain->getContentSize(), (Size{40, 20}));
}

}  // namespace
}  // namespace widgets
