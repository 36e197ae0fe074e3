#include "ScreensTest.h"

#include "platform/scene/GLView.h"

namespace screens_test {

std::vector<std::string> CallLog::starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& call : mCalls)
        if (call.rfind(prefix, 0) == 0) out.push_back(call);
    return out;
}

namespace {

std::string numbers(std::initializer_list<long long> values) {
    std::string out;
    for (long long value : values) {
        if (!out.empty()) out += ',';
        out += std::to_string(value);
    }
    return out;
}

}  // namespace

void RecordingAds::initAds(unsigned sdk) { mLog.add("initAds(" + std::to_string(sdk) + ")"); }
void RecordingAds::showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) {
    mLog.add("showBannerAds(" + numbers({x, y, width, height}) + "," + adUnit + ")");
}
void RecordingAds::SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height) {
    mLog.add("SetAdsPosition(" + numbers({x, y, width, height}) + ")");
}
void RecordingAds::showInterstitialAds() { mLog.add("showInterstitialAds"); }
void RecordingAds::SetAdsVisibility(bool visible) { mLog.add(std::string("SetAdsVisibility(") + (visible ? "true" : "false") + ")"); }
void RecordingAds::removeAds() { mLog.add("removeAds"); }
void RecordingAds::disableAds() { mLog.add("disableAds"); }

void RecordingWebView::initWebView(int x, int y, int width, int height, const char* address) {
    mLog.add("initWebView(" + numbers({x, y, width, height}) + "," + address + ")");
}
void RecordingWebView::removeWebView() {
    mLog.add("removeWebView");
    if (onRemove) onRemove();
}
void RecordingWebView::scrollWebView(int direction) { mLog.add("scrollWebView(" + std::to_string(direction) + ")"); }

CallLog* StandInScreen::log = nullptr;

bool StandInGameScreen::init() {
    if (!BaseScene::init()) return false;
    setTouchEnabled(true);
    log->add("game screen");
    return true;
}

bool StandInPausePopUp::init() {
    if (!BaseScene::init()) return false;
    setTouchEnabled(true);
    log->add("pause pop-up");
    return true;
}

void ScreensTest::SetUp() {
    HeadlessTest::SetUp();
    FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/screens");
    FileUtils::shared().setPopupNotify(false);
    AdsBackend::install(&mAds);
    WebViewBackend::install(&mWebView);
    StandInScreen::log = &mCalls;
    TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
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
    AdsBackend::install(nullptr);
    WebViewBackend::install(nullptr);
    StandInScreen::log = nullptr;
    HandSet::mEnabled = false;
    BaseScene::m_mute = false;
}

void ScreensTest::configure(const std::string& name) {
    FileUtils& files = FileUtils::shared();
    const std::string resources = files.getResourceDirectory();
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
    const Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
    tap({world.x, GLView::shared().getFrameSize().height - world.y});
}

}  // namespace screens_test
