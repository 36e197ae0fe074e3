#include "ScreensTest.h"

#include "platform/scene/GLView.h"

namespace screens_test {

std::vector<std::string> starting(const std::vector<std::string>& calls, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0) out.push_back(call);
    return out;
}

void ScreenBridges::removeWebView() {
    // Recorded before the callback runs, so the callback already finds this call in the list.
    RecordingBridges::removeWebView();
    if (onRemove) onRemove();
}

ScreenBridges* StandInScreen::bridges = nullptr;

bool StandInGameScreen::init() {
    if (!BaseScene::init()) return false;
    setTouchEnabled(true);
    bridges->note("game screen");
    return true;
}

bool StandInPausePopUp::init() {
    if (!BaseScene::init()) return false;
    setTouchEnabled(true);
    bridges->note("pause pop-up");
    return true;
}

void ScreensTest::SetUp() {
    HeadlessTest::SetUp();
    FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/screens");
    FileUtils::shared().setPopupNotify(false);
    StandInScreen::bridges = &mBridges;
    mBridges.folders = {"Resource800x480"};
    TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
    // Choosing the resource set may itself use the bridges, so the list is emptied to start each
    // test with none.
    mBridges.clear();
    for (const auto& [id, factory] : gameScreens()) flow()->registerScreen(id, factory);
    flow()->registerScreen(yiv::ScreenId::GameWorld, yiv::ScreenFactory::of<StandInGameScreen>(&StandInGameScreen::scene));
    flow()->registerScreen(yiv::ScreenId::Pause, yiv::ScreenFactory::of<StandInPausePopUp>(&StandInPausePopUp::scene));
}

void ScreensTest::TearDown() {
    HeadlessTest::TearDown();
    flow()->reset();
    TargetResourceUtil::reset();
    YIVTargetResolve::reset();
    yiv::ConfigurationManager::sharedConfigurationManager()->reset();
    AdsInterface::sharedAdsInterface()->reset();
    StandInScreen::bridges = nullptr;
    HandSet::mEnabled = false;
    BaseScene::m_mute = false;
}

void ScreensTest::configure(const std::string& name) {
    FileUtils& files = FileUtils::shared();
    const std::string resources = files.getResourceDirectory();
    // The resource directory is switched just for the parsing and then put back, so later lookups
    // still use the chosen resource set.
    files.setResourceDirectory("config/" + name);
    yiv::ConfigurationManager* config = yiv::ConfigurationManager::sharedConfigurationManager();
    config->parseConfigFile();
    files.setResourceDirectory(resources);
    HandSet::mEnabled = config->ifHandsetEnabled();
    if (config->enableAds()) AdsInterface::sharedAdsInterface()->registerAds(config->getAdSDK());
}

void ScreensTest::launch(const std::string& name) {
    configure(name);
    flow()->SetSplashScreen();
}

Scene* ScreensTest::topScene() const {
    std::vector<Scene*> scenes = Director::shared().getRunningScenes();
    return scenes.empty() ? nullptr : scenes.back();
}

void ScreensTest::tapOn(const Node* node) {
    // A position is relative to the parent, so the parent converts it. Taps count y from the top:
    // in a view 480 high, a node at y 60 is tapped at 420.
    const Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
    tap({world.x, GLView::shared().getFrameSize().height - world.y});
}

}  // namespace screens_test
