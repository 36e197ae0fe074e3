#pragma once

#include <memory>
#include <random>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Bridges/DesktopStartupBackend.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenId.h"
#include "hosts/headless/Bot.h"
#include "hosts/headless/OffscreenGame.h"
#include "platform/base/DroppedLog.h"

namespace soak {

// The game launched on the shipped assets as the headless host launches it (800 x 480,
// SDL's software renderer, a fake clock), played through the host's input road (fingers
// down and up on the window, one frame apart) by the headless bot in the runs and by a
// seeded random player everywhere else. On the menu it plays, opens help through the
// fold-out or switches the sound; in a run it now and then pauses; on the pause pop-up it
// continues, restarts, goes to the menu, opens help or switches the sound; on the
// game-over pop-up it restarts or goes to the menu. Until a language has seen the pause
// and help pop-ups and a game over, it seeks them out first (pausing, opening help,
// leaving the bot out so that obstacles get through). The language changes on the menu,
// to the next of a given list every few returns to it. Each time the menu has come back
// and settled, the nodes of the running scenes and the textures of the cache are counted.
class SoakRun {
public:
    struct MenuVisit {
        int frame;
        int language;  // FileUtils' language index
        int nodes;
        std::size_t textures;
        // Whether every screen the player reaches (menu, game, pause, help, game over) had
        // been shown in every language of the list before this visit.
        bool afterEveryScreen;
    };
    struct Tally {
        int runs = 0, pauses = 0, helps = 0, gameOvers = 0, languageSwitches = 0;
    };

    explicit SoakRun(unsigned seed);
    ~SoakRun();
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    bool launch(std::string& error);
    // `frames` frames; the language moves on to the next of `languages` on the first and
    // then every `returnsPerLanguage`-th arrival on the menu.
    void play(int frames, const std::vector<int>& languages, int returnsPerLanguage);

    const std::vector<MenuVisit>& menuVisits() const { return mVisits; }
    const Tally& tally() const { return mTally; }

private:
    void act(yiv::ScreenId top, int frame);
    // A finger down on the named button of the top scene, when it is there and visible.
    bool press(const char* selector);
    void pressAt(float x, float y);
    void releaseFinger();
    void deliver(const std::vector<headless::InputEvent>& inputs);
    bool topIs(yiv::ScreenId id) const;
    // Whether the screen has been shown in the current language.
    bool seen(yiv::ScreenId id) const;
    yiv::ScreenId topScreen() const;
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(mRandom); }

    platform::DroppedLog mLog;  // the debug log of an hour is dropped, not kept
    // The runs' best distance stays in memory, out of the user's data folder.
    DesktopStartupBackend mStore{""};
    headless::OffscreenGame mGame;
    std::mt19937 mRandom;
    headless::Bot mBot{true};

    std::vector<int> mLanguages;
    int mReturnsPerLanguage = 1;
    int mMenuArrivals = 0;
    int mSwitchedAt = 0;  // the arrival on which the language last changed
    std::vector<MenuVisit> mVisits;
    Tally mTally;
    bool mFingerDown = false;
    platform::Vec2 mFinger;
    int mNextAction = 0;
    int mMenuSince = -1;  // the frame the menu came on top, -1 while it is not there
    bool mMenuCounted = false;
    bool mHelpNext = false;  // the fold-out was opened for help
    std::size_t mLanguageLeg = static_cast<std::size_t>(-1);  // none chosen yet: the launch's
    yiv::ScreenId mLastTop = yiv::ScreenId::Splash;
    std::set<std::pair<int, yiv::ScreenId>> mShown;  // (language, screen)
};

}  // namespace soak
