/*
 * Plays the game frame by frame with seeded random button presses and records what the menu holds
 * each time it comes back. play() is the loop: it lifts the last finger, reads the top screen,
 * updates the tallies and the set of (language, screen) pairs seen, feeds the bot's touches, lets
 * act() press a button when one is due, then steps the game. What act() chooses depends on that
 * set, so screens still unseen in the current language come first. launch() has to succeed before
 * play().
 */
#include "SoakRun.h"

#include <cstdlib>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "platform/base/Dictionary.h"
#include "platform/io/FileUtils.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ControlButton.h"

namespace soak {

using namespace platform;
using yiv::ScreenId;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kMenuSettleFrames = 90;  // the menu's buttons have slid in
// A visit is marked afterEveryScreen only when each of these was on top in each language, so a
// screen added here must be one that act() can reach, or no visit will ever be marked.
constexpr ScreenId kPlayedScreens[] = {ScreenId::MainMenu, ScreenId::GameWorld, ScreenId::Pause, ScreenId::Help,
                                       ScreenId::GameOver};

int countNodes(const Node* node) {
    int count = 1;
    for (const Node* child : node->getChildren()) count += countNodes(child);
    return count;
}

// Searches depth first and takes the first match. A registry entry that is not a ControlButton
// does not end the search, which goes on into the children.
ControlButton* findButton(const Node* node, const char* selector) {
    if (const auto* screen = dynamic_cast<const BaseScene*>(node); screen && screen->GetUIRegistry())
        if (auto* button = dynamic_cast<ControlButton*>(screen->GetUIRegistry()->objectForKey(selector)))
            return button;
    for (const Node* child : node->getChildren())
        if (ControlButton* button = findButton(child, selector)) return button;
    return nullptr;
}

// A node that is itself visible still counts as hidden when an ancestor is not.
bool shown(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

yiv::ScreenFlowHandler& flow() { return *yiv::ScreenFlowHandler::sharedScreenFlowHandler(); }

}  // namespace

SoakRun::SoakRun(unsigned seed) : mGame({kWidth, kHeight}, ZUKDAX_ASSETS), mRandom(seed) {
    StartupBackend::install(&mStore);
    srand48(static_cast<long>(seed));
}

// The body runs before the members are destroyed, so the backend is uninstalled while mStore still
// exists.
SoakRun::~SoakRun() {
    StartupBackend::install(nullptr);
}

bool SoakRun::launch(std::string& error) { return mGame.launch(error); }

void SoakRun::play(int frames, const std::vector<int>& languages, int returnsPerLanguage) {
    mLanguages = languages;
    mReturnsPerLanguage = returnsPerLanguage;
    Director& director = Director::shared();
    for (int frame = 1; frame <= frames && !director.isEnded(); ++frame) {
        // There is one finger, with id 0, so it must go up before act() can put it down again. The
        // step() in between lets the game run a frame with it held.
        releaseFinger();
        const ScreenId top = topScreen();
        if (top != mLastTop) {
            // A game world that follows the pause or help is taken as the same run going on.
            if (top == ScreenId::GameWorld && mLastTop != ScreenId::Pause && mLastTop != ScreenId::Help) ++mTally.runs;
            if (top == ScreenId::Pause) ++mTally.pauses;
            if (top == ScreenId::Help) ++mTally.helps;
            if (top == ScreenId::GameOver) ++mTally.gameOvers;
            mMenuSince = top == ScreenId::MainMenu ? frame : -1;
            mMenuArrivals += top == ScreenId::MainMenu;
            mMenuCounted = false;
            mLastTop = top;
        }
        if (mLanguageLeg < mLanguages.size()) mShown.emplace(mLanguages[mLanguageLeg], top);
        // The bot plays the runs once a game over has been seen in this language.
        deliver(top == ScreenId::GameWorld && seen(ScreenId::GameOver) ? mBot.inputsFor(frame) : mBot.release(frame));
        if (frame >= mNextAction) act(top, frame);
        mGame.step();
    }
    // The last frame may have left a finger or a bot touch down.
    releaseFinger();
    deliver(mBot.release(frames + 1));
}

void SoakRun::deliver(const std::vector<headless::InputEvent>& inputs) {
    using Kind = headless::InputEvent::Kind;
    for (const headless::InputEvent& input : inputs) {
        if (input.kind == Kind::TouchDown)
            GLView::shared().handleTouchesBegin({&input.id, 1}, {&input.point, 1});
        else if (input.kind == Kind::TouchUp)
            GLView::shared().handleTouchesEnd({&input.id, 1}, {&input.point, 1});
    }
}

void SoakRun::act(ScreenId top, int frame) {
    mNextAction = frame + 10 + pick(40);
    switch (top) {
    case ScreenId::MainMenu: {
        if (frame - mMenuSince < kMenuSettleFrames) {
            // A menu that came up at frame 100 is next acted on at frame 190, the first frame to
            // pass the test above.
            mNextAction = mMenuSince + kMenuSettleFrames;
            return;
        }
        // With 3 returns per language the switch falls on arrivals 1, 4, 7 and so on. mSwitchedAt
        // stops the remade menu from switching again within the same arrival. The first switch
        // picks index 0, because mLanguageLeg starts out of range; later ones step on and wrap.
        if (!mMenuCounted && mMenuArrivals % mReturnsPerLanguage == 1 && mSwitchedAt != mMenuArrivals) {
            // The device's language changed: the menu is made again in it.
            const std::size_t leg = mLanguageLeg < mLanguages.size() ? (mLanguageLeg + 1) % mLanguages.size() : 0;
            mLanguageLeg = leg;
            mSwitchedAt = mMenuArrivals;
            FileUtils::shared().setLanguageType(mLanguages[leg]);
            flow().SetMainMenuScreen();
            ++mTally.languageSwitches;
            mMenuSince = frame;
            mMenuCounted = false;
            return;
        }
        // Counted once per arrival and before any button is pressed, so an opened fold-out cannot
        // alter the figures.
        if (!mMenuCounted) {
            int nodes = 0;
            for (const Scene* scene : Director::shared().getRunningScenes()) nodes += countNodes(scene);
            bool afterEveryScreen = true;
            for (int language : mLanguages)
                for (ScreenId screen : kPlayedScreens)
                    afterEveryScreen = afterEveryScreen && mShown.count({language, screen}) != 0;
            mVisits.push_back(
                {frame, mLanguages[mLanguageLeg], nodes, TextureCache::shared().getTextureCount(), afterEveryScreen});
            mMenuCounted = true;
            return;
        }
        // Second half of opening help: the fold-out was pressed on the previous action. If the
        // button cannot be pressed, an ordinary choice follows.
        if (mHelpNext) {
            mHelpNext = false;
            if (press("btnhelp")) return;
        }
        // Until help is seen, 5 always leads to the fold-out. Afterwards play gets 5 chances in
        // 10, the fold-out 4 and the sound 1.
        const int choice = seen(ScreenId::Help) ? pick(10) : 5;
        if (choice < 5) {
            press("btnplay");
        } else if (choice < 9) {
            mHelpNext = press("btnsetting");
        } else {
            press("btnsound");
        }
        return;
    }
    case ScreenId::GameWorld:
        // Now and then a pause; the bot does the jumping.
        mNextAction = frame + 20 + pick(70);
        // Once the pause is seen, no more pauses come until a game over, so the run can reach its
        // end; after that, one action in eight pauses.
        if (!seen(ScreenId::Pause) || (seen(ScreenId::GameOver) && pick(8) == 0)) press("btnpause");
        return;
    case ScreenId::Pause: {
        static constexpr const char* kChoices[] = {"btncontinue", "btncontinue", "btnrestart", "btnmainmenu",
                                                   "btnmainmenu", "btnhelp",     "btnsound"};
        press(!seen(ScreenId::Help) ? "btnhelp" : !seen(ScreenId::GameOver) ? "btncontinue" : kChoices[pick(7)]);
        return;
    }
    case ScreenId::Help:
        press("btnback");
        return;
    case ScreenId::GameOver:
        press(pick(2) == 0 ? "btnrestart" : "btnmainmenu");
        return;
    default:
        return;
    }
}

bool SoakRun::seen(ScreenId id) const {
    return mLanguageLeg < mLanguages.size() && mShown.count({mLanguages[mLanguageLeg], id}) != 0;
}

bool SoakRun::press(const char* selector) {
    const std::vector<Scene*> scenes = Director::shared().getRunningScenes();
    if (scenes.empty()) return false;
    ControlButton* button = findButton(scenes.back(), selector);
    if (!button || !shown(button)) return false;
    const Size size = button->getContentSize();
    const Vec2 centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
    // Node coordinates grow upwards and touches are measured from the top: in a window 480 high, a
    // centre at y 100 is touched at 380.
    pressAt(centre.x, Director::shared().getWinSize().height - centre.y);
    return true;
}

void SoakRun::pressAt(float x, float y) {
    int id = 0;
    mFinger = {x, y};
    GLView::shared().handleTouchesBegin({&id, 1}, {&mFinger, 1});
    mFingerDown = true;
}

void SoakRun::releaseFinger() {
    if (!mFingerDown) return;
    int id = 0;
    GLView::shared().handleTouchesEnd({&id, 1}, {&mFinger, 1});
    mFingerDown = false;
}

ScreenId SoakRun::topScreen() const {
    const std::vector<Scene*> scenes = Director::shared().getRunningScenes();
    // Splash also stands for no scene or one the flow does not know; act() presses nothing there.
    return scenes.empty() ? ScreenId::Splash : flow().screenOf(scenes.back()).value_or(ScreenId::Splash);
}

bool SoakRun::topIs(ScreenId id) const {
    const std::vector<Scene*> scenes = Director::shared().getRunningScenes();
    return !scenes.empty() && flow().screenOf(scenes.back()) == id;
}

}  // namespace soak
