// The world's frame: the wall-clock timer with its 100 ms and one-second steps, and the
// taps and keys that become the player's commands.
#include <climits>
#include <cstdint>

#include "gameplay/CZukdax.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/base/Clock.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Touch.h"
#include "platform/scene/TouchDispatcher.h"
#include "platform/widgets/ControlButton.h"

using namespace platform;

std::uint32_t pre_time = 0;
std::uint32_t sec_time = 0;
std::uint32_t cur_time = 0;

namespace {
timeval gTickOrigin{};
const int kStepMilliseconds = 100;
const int kSecondMilliseconds = 1000;
}  // namespace

void CZukdax::StartTicks() { gTickOrigin = Clock::shared().timeOfDay(); }

// The microsecond difference may be negative and then corrects the whole seconds. From 10 s 900000
// us to 12 s 100000 us it is 2000 - 800 = 1200 ms.
int CZukdax::GetTicks() {
    const timeval now = Clock::shared().timeOfDay();
    const long long milliseconds = static_cast<long long>(now.tv_sec - gTickOrigin.tv_sec) * 1000 +
                                   static_cast<long long>(now.tv_usec - gTickOrigin.tv_usec) / 1000;
    return static_cast<int>(milliseconds);
}

// Moving the origin makes the old deadlines meaningless, so both are set again from the new tick
// count in the same call.
void CZukdax::SetTimer() {
    StartTicks();
    mTicks = GetTicks();
    pre_time = static_cast<std::uint32_t>(mTicks + kStepMilliseconds);
    sec_time = static_cast<std::uint32_t>(mTicks + kSecondMilliseconds);
    cur_time = static_cast<std::uint32_t>(mTicks);
}

// The order matters: timed steps may spawn an obstacle, UpdateSprites then moves it and tests
// collisions in the same frame, and CheckForGameOver sees the lives those collisions left.
void CZukdax::ProcessGameWorld() {
    mTicks = GetTicks();
    if (mGameState != 2) return;
    TimeInSeconds();
    UpdateSprites();
    CheckForGameOver();
}

void CZukdax::TimeInSeconds() {
    cur_time = static_cast<std::uint32_t>(mTicks);
    if (cur_time >= pre_time) {
        if (mGameState == 2) SpawnStep();
        // The next deadline is counted from now, not from the missed one. A step due at 100 but
        // run at 340 is followed by one at 440, and those for 200 and 300 are dropped.
        pre_time = static_cast<std::uint32_t>(mTicks + kStepMilliseconds);
    }
    if (cur_time >= sec_time) {
        if (mGameState == 2) {
            // The value 0 falls into the default case, so each one-second step adds 10 to the
            // distance.
            CalculateDistanceTravelled(0);
            NightModeStep();
        }
        sec_time = static_cast<std::uint32_t>(mTicks + kSecondMilliseconds);
    }
}

// --- input ---

void CZukdax::registerWithTouchDispatcher() {
    Director::shared().getTouchDispatcher().addTargetedDelegate(this, INT_MIN, false);
}

// Each touch is accepted because a tap takes effect on release, in touchEnded.
bool CZukdax::touchBegan(Touch*) { return true; }
void CZukdax::touchMoved(Touch*) {}
void CZukdax::touchCancelled(Touch*) {}

void CZukdax::touchEnded(Touch* touch) {
    if (mPauseButton) {
        const Vec2 location = GLView::shared().convertToWorld(touch->getLocationInView());
        // Without this test, pressing pause would also count as a jump tap.
        if (mPauseButton->boundingBox().containsPoint(location)) return;
    }
    UpdateKeyEvents();
}

// Climbs to the root of this layer's tree and compares it with the last running scene. With no
// running scene the answer is false and taps are ignored.
bool CZukdax::IsUncovered() const {
    const Node* root = this;
    while (root->getParent()) root = root->getParent();
    const std::vector<Scene*> scenes = Director::shared().getRunningScenes();
    return !scenes.empty() && static_cast<const Node*>(scenes.back()) == root;
}

void CZukdax::UpdateKeyEvents() {
    if (mInputEnabled == 0 || !IsUncovered()) return;
    if (mTapState == 3 && !mPlayer->dustanim->isVisible()) return;
    switch (mTapState) {
    case 1:
        // The state advances before the event is sent, so a value the player sets through
        // SetTapState while handling it is the one that stays.
        mTapState = 2;
        HandleGameEvents(KEY_EVENT_FIRST_TAP);
        break;
    case 2:
        mTapState = 3;
        HandleGameEvents(KEY_EVENT_SECOND_TAP);
        break;
    case 3:
        // This tap sends no event; it only readies the next jump, and only while neither of the
        // pair is hit.
        if (mPlayer->mZukHit == 0 && mPlayer->mDaxHit == 0) mTapState = 1;
        break;
    default:
        break;
    }
}

void CZukdax::HandleGameEvents(EKeyEvent event) {
    if (mPlayer->mZukHit == 1 || mPlayer->mDaxHit == 1) return;
    if (event != KEY_EVENT_FIRST_TAP && event != KEY_EVENT_SECOND_TAP) return;
    mPlayer->ZukDaxKeyPressCalled(static_cast<short>(event));
}
