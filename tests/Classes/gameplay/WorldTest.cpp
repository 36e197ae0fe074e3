/*
 * Builds a game world from the fixture tree inside a running headless scene and gives tests the
 * means to drive and inspect it. SetUp() prepares the shared services and an empty scene, and
 * StartWorld() then fills that scene and starts the first run. From there each stepped frame
 * reaches ProcessGameWorld() through a small driver node. TearDown() gives back the shared state,
 * which would otherwise outlive the fixture.
 */
#include "WorldTest.h"

#include <cstdlib>
#include <filesystem>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "gameplay/MainMenuHint.h"
#include "gameplay/Obstacle.h"
#include "platform/io/FileUtils.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "support/TestScreens.h"

namespace world_test {

using namespace platform;

namespace {

// Stands for the game screen's frame-driver layer.
class FrameDriver : public Node {
public:
    // Reads the global on each frame, so it does nothing while no world is published.
    void update(float) override {
        if (CZukdax::mZukDaxGame) CZukdax::mZukDaxGame->ProcessGameWorld();
    }
};

}  // namespace

void WorldTest::SetUp() {
    HeadlessTest::SetUp();
    TextureCache::shared().setDecoder(&mDecoder);
    MainMenuHint::m_showHint = true;
    yiv::ScreenFactory gameOver = support::testFactory<yiv::ScreenId::GameOver>();
    // Wraps the test screen's own create function, copied into the lambda, to count requests. The
    // lambda also holds this, so it must not be called once the fixture is gone.
    gameOver.create = [this, create = gameOver.create] {
        ++mPopUpRequests;
        return create();
    };
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->registerScreen(yiv::ScreenId::GameOver, gameOver);
    mScene = Scene::create();
    Director::shared().runWithScene(mScene);
    stepFrames(1);
}

void WorldTest::TearDown() {
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->reset();
    mWorld.reset();
    mScene.reset();
    HeadlessTest::TearDown();
    // The shared cache was given a pointer to the member mDecoder, so it has to let go before the
    // fixture is destroyed.
    TextureCache::shared().setDecoder(nullptr);
    MainMenuHint::m_showHint = true;
}

void WorldTest::StartWorld(const std::string& resourceSet) {
    const std::string root = ZUKDAX_FIXTURES "/world";
    FileUtils::shared().setSearchRoot(root);
    FileUtils::shared().setResourceDirectory(resourceSet);
    // The directory is walked by its full path, but the loader gets a path relative to the search
    // root. The iteration order is unspecified, so no animation file may rely on another being
    // loaded first.
    for (const auto& entry : std::filesystem::directory_iterator(root + "/Sprites/Animation"))
        BaseScene::loadCCAnimationXml("Sprites/Animation/" + entry.path().filename().string());

    mWorld = CZukdax::create();
    CZukdax::mZukDaxGame = mWorld.get();
    mScene->addChild(mWorld, 0);
    mWorld->InitZukDaxLoading();

    // The layout, the widget and the label are all in place before InitZukdax() starts the run.
    mWorld->mCharacterPos = kCharacterPos;
    mWorld->mBottomCollRect = kBottomColl;
    mWorld->mTopCollRect = kTopColl;
    mWorld->mSplitCollRect = kSplitColl;
    mWorld->mLifeCollectRect = kLifeCollect;
    mWorld->mHudPuffRect = kHudPuff;
    mLifeWidget = Sprite::createWithSpriteFrameName("k4vlife06");
    mScene->addChild(mLifeWidget, 8);
    mWorld->mLifeWidget = mLifeWidget;
    BitmapFontLabel* label = BitmapFontLabel::create("00000", "");
    mScene->addChild(label, 8);
    mWorld->mScoreLabel = label;

    auto* driver = new FrameDriver;
    mScene->addChild(driver, 21);
    // Gives back the reference that came with new; the scene's own keeps the driver alive for the
    // call below.
    driver->release();
    driver->scheduleUpdate();
    mWorld->InitZukdax();
}

bool WorldTest::RunUntilRunning() {
    return StepUntil([this] { return mWorld->mGameState == 2; }, 600);
}

Obstacle& WorldTest::obstacle(int index) { return *mWorld->mObstacles[static_cast<std::size_t>(index)]; }

// Compares the displayed frame with k4vlife00 to k4vlife06 and answers "?" if none matches.
std::string WorldTest::livesShown() const {
    for (int n = 0; n <= 6; ++n) {
        const std::string name = "k4vlife0" + std::to_string(n);
        if (mLifeWidget->isFrameDisplayed(SpriteFrameCache::shared().getSpriteFrame(name))) return name;
    }
    return "?";
}

std::string WorldTest::scoreShown() const { return mWorld->mScoreLabel->getString(); }

// Counts the node itself, so a node without children gives 1.
int WorldTest::CountNodes(const Node* node) {
    int count = 1;
    for (const Node* child : node->getChildren()) count += CountNodes(child);
    return count;
}

// Tries seeds from 0 upwards until one yields the wanted remainders. Each wanted value must lie
// between 0 and modulus - 1, or the search does not end; long lists with large moduli take many
// tries.
void WorldTest::SeedFor(std::initializer_list<Draw> draws) {
    for (long seed = 0;; ++seed) {
        srand48(seed);
        bool all = true;
        for (const Draw& draw : draws) all = all && lrand48() % draw.modulus == draw.wanted;
        if (all) {
            // The trial used up draws, so the seed is set again to make the caller's next draw the
            // first one.
            srand48(seed);
            return;
        }
    }
}

}  // namespace world_test
