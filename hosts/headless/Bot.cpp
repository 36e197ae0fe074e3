/*
 * Turns what the top screen shows into finger events, at most one per call. inputsFor() looks for
 * a button to press first and for a jump when there is none, and release() lifts the finger that
 * an earlier call put down. mDown links the two: while it holds a point no new press is made.
 */
#include "hosts/headless/Bot.h"

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "gameplay/CZukdax.h"
#include "platform/base/Dictionary.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ControlButton.h"

namespace headless {

using platform::Vec2;

namespace {

BaseScene* topScreen(yiv::ScreenId id) {
    const platform::Scene* top = platform::Director::shared().getRunningScene();
    BaseScene* layer = yiv::screenLayerOf(top);
    return yiv::ScreenFlowHandler::sharedScreenFlowHandler()->isScreen(id, layer) ? layer : nullptr;
}

// The middle of the screen's button with that selector, in the world, while it takes presses.
std::optional<Vec2> buttonMiddle(const BaseScene& screen, const char* selector) {
    platform::Dictionary* registry = screen.GetUIRegistry();
    // An entry that is missing or is not a ControlButton ends as null. The parent is needed
    // because the bounding box is in the parent's coordinates.
    auto* button = registry ? dynamic_cast<platform::ControlButton*>(registry->objectForKey(selector)) : nullptr;
    if (!button || !button->isEnabled() || !button->isVisible() || !button->getParent()) return std::nullopt;
    const platform::Rect box = button->boundingBox();
    return button->getParent()->convertToWorldSpace({box.origin.x + box.size.width / 2,
                                                     box.origin.y + box.size.height / 2});
}

}  // namespace

// Inverts the view's mapping by probing it at three window points. If (0, 0) maps to (0, 480), (1,
// 0) to (0.5, 480) and (0, 1) to (0, 479.5), the world point (100, 380) gives the window point
// (200, 200); a flipped axis comes out right through the sign of its divisor.
Vec2 Bot::windowPointOf(Vec2 world) {
    // The view maps window pixels to the world by a scale and an offset on each axis.
    const platform::GLView& view = platform::GLView::shared();
    const Vec2 origin = view.convertToWorld({0, 0});
    const Vec2 right = view.convertToWorld({1, 0}), down = view.convertToWorld({0, 1});
    return {(world.x - origin.x) / (right.x - origin.x), (world.y - origin.y) / (down.y - origin.y)};
}

std::vector<InputEvent> Bot::inputsFor(int frame) {
    // The press is decided before release() clears mDown, so the call that lifts the finger cannot
    // also put it down again.
    std::optional<Vec2> press = buttonToPress(frame);
    if (!press && mJumps) press = runTap(frame);
    std::vector<InputEvent> inputs = release(frame);
    if (press && inputs.empty()) {
        inputs.push_back({.frame = frame, .kind = InputEvent::Kind::TouchDown, .id = kFinger, .point = *press});
        mDown = press;
    }
    return inputs;
}

std::vector<InputEvent> Bot::release(int frame) {
    if (!mDown) return {};
    InputEvent up{.frame = frame, .kind = InputEvent::Kind::TouchUp, .id = kFinger, .point = *mDown};
    mDown.reset();
    return {up};
}

std::optional<Vec2> Bot::buttonToPress(int frame) {
    const platform::Scene* top = platform::Director::shared().getRunningScene();
    if (top != mTop) {
        mTop = top;
        mTopSince = frame;
    }
    // A scene first seen at frame 10 gets its press at frame 40 at the earliest. mLastButtonPress
    // starts at -30 so that it holds nothing back at frame 0.
    if (mDown || frame - mLastButtonPress < kButtonPatience || frame - mTopSince < kButtonPatience)
        return std::nullopt;
    std::optional<Vec2> middle;
    if (const BaseScene* menu = topScreen(yiv::ScreenId::MainMenu)) middle = buttonMiddle(*menu, "btnplay");
    else if (const BaseScene* over = topScreen(yiv::ScreenId::GameOver)) middle = buttonMiddle(*over, "btnrestart");
    if (!middle) return std::nullopt;
    mLastButtonPress = frame;
    return windowPointOf(*middle);
}

std::optional<Vec2> Bot::runTap(int frame) {
    const CZukdax* world = CZukdax::mZukDaxGame;
    if (!world || !topScreen(yiv::ScreenId::GameWorld)) return std::nullopt;
    // Asked even while the finger is down, because wantsTap() also measures the jump under way;
    // tapped() hears just of the taps that are made.
    const bool tap = mJudge.wantsTap(*world, frame);
    if (!tap || mDown) return std::nullopt;
    mJudge.tapped(*world, frame);
    // Low in the middle of the window: clear of the pause button, as a thumb would tap.
    const platform::Size window = platform::GLView::shared().getFrameSize();
    return Vec2{window.width / 2, window.height * 0.6f};
}

}  // namespace headless
