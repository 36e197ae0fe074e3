/*
 * Checks how touches travel from the view through the dispatcher to delegates and layers. A touch
 * is offered to delegates in order of priority when it begins, those that claim it hear its later
 * events, and a swallowing claimer keeps it from those after it. The first tests register plain
 * recorders by hand; the later ones use layers, which register themselves while they are running
 * with their touch switch on. One shared log per test shows who heard what and in what order, and
 * the recorders also keep the points of the last event.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Touch.h"
#include "platform/scene/TouchDelegate.h"
#include "platform/scene/TouchDispatcher.h"
#include "support/HeadlessTest.h"

namespace {

using namespace platform;

// Logs "<name>:<event>" for every event it hears; claims touches when told to.
struct Recorder : TouchDelegate {
    Recorder(std::string n, std::vector<std::string>& l, bool c = true) : name(std::move(n)), log(l), claims(c) {}
    bool touchBegan(Touch* touch) override {
        note("began", touch);
        // Runs after the log entry but before the claim is returned, so a test can add and remove
        // delegates in the middle of a dispatch.
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(Touch* touch) override { note("moved", touch); }
    void touchEnded(Touch* touch) override { note("ended", touch); }
    void touchCancelled(Touch* touch) override { note("cancelled", touch); }
    // Copies the points out during the event, so tests can read them later without holding on to
    // the touch.
    void note(const char* event, Touch* touch) {
        log.push_back(name + ":" + event);
        last = touch->getLocation();
        previous = touch->getPreviousLocation();
        start = touch->getStartLocation();
        inView = touch->getLocationInView();
    }

    std::string name;
    std::vector<std::string>& log;
    bool claims;
    std::function<void()> onBegan;
    Vec2 last, previous, start, inView;
};

class TouchDispatcherTest : public support::HeadlessTest {
protected:
    TouchDispatcher& dispatcher() { return Director::shared().getTouchDispatcher(); }
    std::vector<std::string> log;
};

TEST_F(TouchDispatcherTest, DelegatesHearTouchesByPriorityThenInTheOrderAdded) {
    Recorder late("late", log, false), first("first", log, false), second("second", log, false),
        middle("middle", log, false);
    // Lower numbers hear first, and late and second share 5, so they keep the order in which they
    // were added. All four decline, which leaves one entry each; a second registration of middle
    // would show up as an extra one.
    dispatcher().addTargetedDelegate(&late, 5, false);
    dispatcher().addTargetedDelegate(&first, INT_MIN, false);
    dispatcher().addTargetedDelegate(&second, 5, false);
    dispatcher().addTargetedDelegate(&middle, 0, false);
    dispatcher().addTargetedDelegate(&middle, -100, false);  // already there: ignored
    touchDown({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"first:began", "middle:began", "late:began", "second:began"}));
}

TEST_F(TouchDispatcherTest, OnlyClaimersHearTheRestOfATouch) {
    Recorder claimer("claimer", log, true), bystander("bystander", log, false), other("other", log, true);
    dispatcher().addTargetedDelegate(&bystander, 0, false);
    // Neither claimer swallows, so both can hold the same touch and hear each later event in
    // priority order. The bystander declined and hears nothing after the beginning.
    dispatcher().addTargetedDelegate(&claimer, 1, false);
    dispatcher().addTargetedDelegate(&other, 2, false);
    touchDown({10, 10});
    touchMove({20, 10});
    touchUp({30, 10});
    touchMove({40, 10});  // the touch is over: ignored
    EXPECT_EQ(log, (std::vector<std::string>{"bystander:began", "claimer:began", "other:began", "claimer:moved",
                                             "other:moved", "claimer:ended", "other:ended"}));
}

TEST_F(TouchDispatcherTest, ASwallowingClaimerHidesTheTouchFromLaterDelegates) {
    Recorder declines("declines", log, false), swallower("swallower", log, true), hidden("hidden", log, true);
    dispatcher().addTargetedDelegate(&declines, 0, true);  // swallows only what it claims
    dispatcher().addTargetedDelegate(&swallower, 1, true);
    dispatcher().addTargetedDelegate(&hidden, 2, false);
    // The touch passes the first delegate, which did not claim it, and stops at the second. The
    // hidden one would have claimed it but is never asked.
    tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"declines:began", "swallower:began", "swallower:ended"}));
}

TEST_F(TouchDispatcherTest, ChangesDuringADispatchApplyFromTheNextEvent) {
    Recorder remover("remover", log, true), removed("removed", log, true), added("added", log, true);
    // The hook runs while touch 1 is being offered: removed loses its turn although it was still
    // to come, and added has to wait. At touch 2, added comes first because -5 is before 0.
    remover.onBegan = [&] {
        dispatcher().removeDelegate(&removed);
        dispatcher().addTargetedDelegate(&added, -5, false);
    };
    dispatcher().addTargetedDelegate(&remover, 0, false);
    dispatcher().addTargetedDelegate(&removed, 1, false);
    touchDown({10, 10}, 1);
    remover.onBegan = nullptr;
    // Another id makes this a second finger. The same id would cancel the first touch and add an
    // entry to the log.
    touchDown({10, 10}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"remover:began", "added:began", "remover:began"}));
    EXPECT_FALSE(dispatcher().hasDelegate(&removed));
}

TEST_F(TouchDispatcherTest, RemovingAllDelegatesSilencesTouchesInProgress) {
    Recorder claimer("claimer", log, true);
    dispatcher().addTargetedDelegate(&claimer, 0, false);
    touchDown({10, 10});
    // Claims go together with the delegates, so the release that follows finds nobody to tell.
    dispatcher().removeAllDelegates();
    touchUp({10, 10});
    EXPECT_EQ(log, std::vector<std::string>{"claimer:began"});
}

TEST_F(TouchDispatcherTest, LocationsAreWorldCoordinatesWithThePreviousAndStartPoints) {
    Recorder claimer("claimer", log, true);
    dispatcher().addTargetedDelegate(&claimer, 0, false);
    touchDown({10, 30});
    touchMove({20, 40});
    touchMove({25, 45});
    // No design size is set, so the world is the 480 high frame with y flipped: 480 - 45 = 435 for
    // the last point, 480 - 40 = 440 for the one before it and 480 - 30 = 450 for the start. The
    // start stays put through both moves.
    EXPECT_EQ(claimer.last, (Vec2{25, 435}));
    EXPECT_EQ(claimer.previous, (Vec2{20, 440}));
    EXPECT_EQ(claimer.start, (Vec2{10, 450}));
}

TEST_F(TouchDispatcherTest, ATouchCarriesThePointsItWasHandedWithoutConvertingThemAgain) {
    useView({800, 480}, Size{400, 240});  // a conversion of its own would halve the points
    Recorder claimer("claimer", log, true);
    dispatcher().addTargetedDelegate(&claimer, 0, false);
    // Calls the dispatcher directly, past the view and its conversion, with a view point and then
    // a world point. The two are deliberately unrelated, so a world point worked out from the view
    // point, here (5, 230), would fail the checks.
    dispatcher().touchBegan(3, {10, 20}, {700, 90});
    dispatcher().touchMoved(3, {11, 21}, {710, 80});
    EXPECT_EQ(claimer.last, (Vec2{710, 80}));
    EXPECT_EQ(claimer.start, (Vec2{700, 90}));
    EXPECT_EQ(claimer.inView, (Vec2{11, 21}));
}

TEST_F(TouchDispatcherTest, CancellingOneTouchEndsItForItsClaimersOnly) {
    Recorder claimer("claimer", log, true);
    dispatcher().addTargetedDelegate(&claimer, 0, false);
    GLView::shared().handleTouchesCancel(0, {0, 0});  // no touch 0 yet: nothing
    touchDown({10, 10}, 0);
    touchDown({10, 10}, 1);
    // Two touches are down and held by the same claimer. Cancelling one must leave the other's
    // claim alone, so touch 1 still ends normally.
    GLView::shared().handleTouchesCancel(0, {0, 0});
    touchUp({10, 10}, 0);  // already over
    touchUp({10, 10}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"claimer:began", "claimer:began", "claimer:cancelled", "claimer:ended"}));
}

TEST_F(TouchDispatcherTest, ATouchBeginningOnAnIdStillDownCancelsTheOldOne) {
    Recorder claimer("claimer", log, true);
    dispatcher().addTargetedDelegate(&claimer, 0, false);
    touchDown({10, 10});
    // Uses the same default id as the touch before, as if its release had been lost. The claimer
    // must hear the old touch cancelled before the new one begins, so that its beginnings and
    // endings stay paired.
    touchDown({50, 10});
    touchUp({50, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"claimer:began", "claimer:cancelled", "claimer:began", "claimer:ended"}));
}

// A layer that claims every touch and logs what it hears.
struct TouchLayer : Layer {
    static TouchLayer* make(std::vector<std::string>& log) {
        auto* layer = new TouchLayer(log);
        layer->autorelease();
        return layer;
    }
    explicit TouchLayer(std::vector<std::string>& l) : log(l) {}
    // The layer overrides only the beginning and the end, so a tap it takes leaves exactly two
    // entries.
    bool touchBegan(Touch*) override {
        log.push_back("layer:began");
        return true;
    }
    void touchEnded(Touch*) override { log.push_back("layer:ended"); }
    std::vector<std::string>& log;
};

TEST_F(TouchDispatcherTest, ALayerTakesTouchesWhileItsSwitchIsOnAndItIsRunning) {
    TouchLayer* layer = TouchLayer::make(log);
    // The switch is remembered while the layer is outside a running scene, and the registration
    // follows once it enters one.
    layer->setTouchEnabled(true);
    EXPECT_FALSE(dispatcher().hasDelegate(layer));  // not running yet
    Scene* scene = Scene::create();
    scene->addChild(layer);
    Director::shared().runWithScene(scene);
    stepFrames(1);
    tap({10, 10});
    layer->setTouchEnabled(false);
    // This tap falls while the switch is off and leaves no entry, which is why three taps give
    // only two pairs.
    tap({10, 10});
    layer->setTouchEnabled(true);
    tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"layer:began", "layer:ended", "layer:began", "layer:ended"}));

    // Covered by another scene, the layer takes no touches; uncovered, it does again.
    Director::shared().pushScene(Scene::create());
    // A frame passes after each change of scene before the test looks, so that the change has
    // taken effect.
    stepFrames(1);
    EXPECT_FALSE(dispatcher().hasDelegate(layer));
    Director::shared().popScene();
    stepFrames(1);
    EXPECT_TRUE(dispatcher().hasDelegate(layer));
}

TEST_F(TouchDispatcherTest, DelegatesRemovedAllAtOnceComeBackWhenTheLayerIsSwitchedOnOrUncovered) {
    // One way for a layer to be registered again after the dispatcher dropped all delegates behind
    // its back.
    struct Way {
        const char* name;
        std::function<void(Layer*)> bringBack;
    };
    const Way ways[] = {
        {"switched on while on", [](Layer* layer) { layer->setTouchEnabled(true); }},
        {"switched off, then on",
         [](Layer* layer) {
             layer->setTouchEnabled(false);
             layer->setTouchEnabled(true);
         }},
        // A layer inside a covered screen, whose switch nobody touches, comes back with it.
        {"covered, then uncovered",
         [this](Layer*) {
             Director::shared().pushScene(Scene::create());
             stepFrames(1);
             Director::shared().popScene();
             stepFrames(1);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The log outlives each round, so it is emptied before the next layer writes to it.
        log.clear();
        TouchLayer* layer = TouchLayer::make(log);
        layer->setTouchEnabled(true);
        Scene* scene = Scene::create();
        Node* screen = Node::create();
        // The layer sits one level below the scene's direct child, so covering and uncovering must
        // reach down the tree to it.
        screen->addChild(layer);
        scene->addChild(screen);
        Director::shared().runWithScene(scene);
        stepFrames(1);
        // The layer is not told of this and its switch stays on. Switching it on again therefore
        // changes no setting, yet it must still register the layer, as the first way checks.
        dispatcher().removeAllDelegates();
        tap({10, 10});
        EXPECT_TRUE(log.empty());
        way.bringBack(layer);
        tap({10, 10});
        EXPECT_EQ(log, (std::vector<std::string>{"layer:began", "layer:ended"}));
    }
}

TEST_F(TouchDispatcherTest, ALayerRegistersWithItsPriorityAndSwallowFlag) {
    Recorder after("after", log, true);
    dispatcher().addTargetedDelegate(&after, 0, false);
    TouchLayer* layer = TouchLayer::make(log);
    // Both settings are made before the layer runs, so they must be carried into the registration.
    // At -1 it comes before the recorder at 0.
    layer->setTouchPriority(-1);
    layer->setTouchEnabled(true);
    Scene* scene = Scene::create();
    scene->addChild(layer);
    Director::shared().runWithScene(scene);
    stepFrames(1);
    // The layer was never told to swallow touches, yet the recorder hears nothing of this tap, so
    // swallowing is the default.
    tap({10, 10});
    // From here the settings change on a registered layer and must apply to the next tap. Without
    // swallowing, the recorder hears the touch too, after the layer.
    layer->setSwallowsTouches(false);
    tap({10, 10});
    // Moving from -1 to 1 puts the layer behind the recorder at 0, so both the beginning and the
    // end change order in the last four entries.
    layer->setTouchPriority(1);
    tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"layer:began", "layer:ended",                                //
                                             "layer:began", "after:began", "layer:ended", "after:ended",  //
                                             "after:began", "layer:began", "after:ended", "layer:ended"}));
}

}  // namespace
