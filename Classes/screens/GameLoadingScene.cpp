/*
 * Counts frames on a loading layout, reads the animation files into the animation cache on two of
 * them, then hands over to the main menu. init resets the counter and starts the per-frame update,
 * which drives everything after that. Failures from both batches gather in two members and are
 * reported once, just before the screen changes. Each batch is read in a single update call, so
 * that frame lasts as long as its files take.
 */
#include "screens/GameLoadingScene.h"

#include <array>
#include <string>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "platform/base/MessageBox.h"
#include "screens/ScreenScene.h"

std::int32_t GameLoadingScene::mLoadPercentage = 0;

namespace {

constexpr const char* kLayout = "Layouts/loading.xml";

constexpr std::array kFirstBatch = {
    "Sprites/Animation/k4vstart.anim",     "Sprites/Animation/k4vfudrun.anim",
    "Sprites/Animation/k4vsnd.anim",       "Sprites/Animation/k4vfudjump.anim",
    "Sprites/Animation/k4vfudjumpr.anim",  "Sprites/Animation/k4vfudhold.anim",
    "Sprites/Animation/k4vfudholdr.anim",  "Sprites/Animation/k4vfhold2.anim",
    "Sprites/Animation/k4vfholdr2.anim",   "Sprites/Animation/k4vfsplt2.anim",
    "Sprites/Animation/k4vfspltr2.anim",   "Sprites/Animation/k4vfdhold.anim",
    "Sprites/Animation/k4vfdholdr.anim",   "Sprites/Animation/k4vstart_01.anim",
    "Sprites/Animation/k4voba.anim",       "Sprites/Animation/k4vobb.anim",
    "Sprites/Animation/k4vobc.anim",       "Sprites/Animation/k4vf1eye2.anim",
    "Sprites/Animation/k4v3eye3.anim",     "Sprites/Animation/k4vf1eyer2.anim",
    "Sprites/Animation/k4v3eyer3.anim",
};

constexpr std::array kSecondBatch = {
    "Sprites/Animation/k4v3eye1.anim",       "Sprites/Animation/k4v3eyer1.anim",
    "Sprites/Animation/k4vf1eye1.anim",      "Sprites/Animation/k4vf1eyer1.anim",
    "Sprites/Animation/k4vblst.anim",        "Sprites/Animation/k4vfudhitd2_2.anim",
    "Sprites/Animation/k4vfudhitd3_2.anim",  "Sprites/Animation/k4vfudhitd4_2.anim",
    "Sprites/Animation/k4vfudhitdr3_2.anim", "Sprites/Animation/k4vfudhitdr4_2.anim",
    "Sprites/Animation/k4vf2eye1.anim",      "Sprites/Animation/k4vlfclt1.anim",
    "Sprites/Animation/k4vfudhitu0_1.anim",  "Sprites/Animation/k4vfudhitur0_1.anim",
    "Sprites/Animation/k4vfudhitu1_1.anim",  "Sprites/Animation/k4vfudhitur1_1.anim",
    "Sprites/Animation/k4vfudhitu2_1.anim",  "Sprites/Animation/k4vfudhitu3_1.anim",
    "Sprites/Animation/k4vfudhitur3_1.anim", "Sprites/Animation/k4vfudhitu4_1.anim",
    "Sprites/Animation/k4vfudhitur4_1.anim", "Sprites/Animation/k4vfgameover.anim",
    "Sprites/Animation/k4vblst_1.anim",      "Sprites/Animation/k4vclt01.anim",
    "Sprites/Animation/k4vclt02.anim",       "Sprites/Animation/k4vclt03.anim",
};

// Loads the files into the animation cache; the number that could not be read, and the
// first of them in `first`.
template <std::size_t N>
int preload(const std::array<const char*, N>& files, std::string& first) {
    // A failed file doesn't stop the batch. `first` is shared by both batches and written only
    // while empty: two failures in the first batch and one in the second add up to 3 and keep the
    // first batch's name.
    int damaged = 0;
    for (const char* file : files) {
        if (BaseScene::loadCCAnimationXml(file)) continue;
        if (first.empty()) first = file;
        ++damaged;
    }
    return damaged;
}

}  // namespace

platform::Scene* GameLoadingScene::scene() { return screens::screenScene<GameLoadingScene>(); }

bool GameLoadingScene::init() {
    if (!BaseScene::init()) return false;
    // A second loading screen in one process counts its own frames.
    mLoadPercentage = 0;
    loadPlist(kLayout, this, true);
    // Without this, update is never called, the count stays at 0 and the main menu never comes.
    scheduleUpdate();
    return true;
}

void GameLoadingScene::update(float) {
    // Counting comes before the tests, so the first call is frame 1. The batch tests use equality,
    // which makes each batch run once per loading screen.
    ++mLoadPercentage;
    if (mLoadPercentage == kFirstBatchFrame) mDamagedAnimations += preload(kFirstBatch, mFirstDamagedAnimation);
    if (mLoadPercentage == kSecondBatchFrame) mDamagedAnimations += preload(kSecondBatch, mFirstDamagedAnimation);
    if (mLoadPercentage >= kLastFrame) {
        // Stopping the updates first keeps the message and the screen change to a single
        // occurrence.
        unscheduleUpdate();
        // Each file has had its own log line; the player learns why the game will lack
        // its characters.
        if (mDamagedAnimations > 0) {
            const std::string message = std::to_string(mDamagedAnimations) +
                                        " animation files cannot be read (the first: " + mFirstDamagedAnimation +
                                        "): the game cannot show its characters.";
            platform::MessageBox::show(message.c_str(), "Damaged file");
        }
        yiv::ScreenFlowHandler::sharedScreenFlowHandler()->SetMainMenuScreen();
    }
}

// The frame count goes on untouched, so loading still ends in the main menu.
void GameLoadingScene::keyBackClicked() { setKeypadEnabled(false); }

// Only the layout is loaded again; the frame count and the tally of damaged files carry on, so
// turning the device neither restarts nor repeats the preloading.
void GameLoadingScene::OnOrientationChanged() { loadPlist(kLayout, this, true); }
