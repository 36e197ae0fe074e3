/*
 * Sets up and takes down the game screens for tests: a store on a temporary file, the fixture
 * resources, the animations and the real screen factories, with test screens for the main menu and
 * help. A test calls startGame() first, as runUntilRunning() waits on the world it brings up.
 */
#include "GameScreensTest.h"

#include <algorithm>
#include <filesystem>

#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"
#include "app/GameScreens.h"
#include "gameplay/MainMenuHint.h"
#include "platform/io/FileUtils.h"
#include "screens/GameWorldScene.h"
#include "support/TempPath.h"
#include "support/TestScreens.h"

namespace game_screens {

using namespace platform;
using yiv::ScreenId;

void GameScreensTest::SetUp() {
    HeadlessTest::SetUp();
    mStorePath = support::tempPath("stored-integers.txt");
    mStore = std::make_unique<DesktopStartupBackend>(mStorePath);
    StartupBackend::install(mStore.get());
    const std::string root = ZUKDAX_FIXTURES "/world";
    FileUtils::shared().setSearchRoot(root);
    FileUtils::shared().setResourceDirectory("../game_screens");
    FileUtils::shared().setPopupNotify(false);
    // The loading screen preloads every animation file before a game can start.
    for (const auto& entry : std::filesystem::directory_iterator(root + "/Sprites/Animation"))
        BaseScene::loadCCAnimationXml("Sprites/Animation/" + entry.path().filename().string());
    MainMenuHint::m_showHint = true;
    flow().reset();
    for (const auto& [id, factory] : gameScreens()) flow().registerScreen(id, factory);
    flow().registerScreen(ScreenId::MainMenu, support::testFactory<ScreenId::MainMenu>());
    flow().registerScreen(ScreenId::Help, support::testFactory<ScreenId::Help>());
    mAudio.clear();
}

void GameScreensTest::TearDown() {
    // The screens are dropped before the world, and the store is uninstalled before its file is
    // removed. The static flags are put back because they outlive a test.
    flow().reset();
    if (CZukdax::mZukDaxGame) {
        CZukdax::mZukDaxGame->release();
        CZukdax::mZukDaxGame = nullptr;
    }
    HeadlessTest::TearDown();
    StartupBackend::install(nullptr);
    std::filesystem::remove(mStorePath);
    BaseScene::m_mute = false;
    HandSet::mEnabled = false;
    MainMenuHint::m_showHint = true;
}

GameWorldScene* GameScreensTest::startGame() {
    EXPECT_TRUE(flow().SetGameWorldScreen());
    stepFrames(1);
    return top<GameWorldScene>();
}

bool GameScreensTest::runUntilRunning() {
    // 2 is the running state, after the start animation. The pointer is tested first because it is
    // null while no game exists.
    return stepUntil([] { return CZukdax::mZukDaxGame && CZukdax::mZukDaxGame->mGameState == 2; }, 600);
}

ControlButton* GameScreensTest::button(const BaseScene* screen, const std::string& selector) {
    Dictionary* registry = screen ? screen->GetUIRegistry() : nullptr;
    return registry ? dynamic_cast<ControlButton*>(registry->objectForKey(selector)) : nullptr;
}

void GameScreensTest::tapOn(const Node* node) {
    Size size = node->getContentSize();
    Vec2 centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
    // Node coordinates count y from the bottom and taps from the top: in a window 480 high, a
    // centre at y 180 is tapped at 300.
    tap({centre.x, Director::shared().getWinSize().height - centre.y});
}

long GameScreensTest::audioCalls(const std::string& call) const {
    return std::count(mAudio.calls().begin(), mAudio.calls().end(), call);
}

}  // namespace game_screens
