/*
 * Builds and clears away the stage for the player tests: a decoder, the sheets and animations in
 * the shared caches, and a PlayerTestWorld running in a scene. The order matters, because the
 * world builds the player's sprites from frames that must already be cached. Tests then tap and
 * step frames to reach a known moment, and read the outcome as short strings from States(),
 * Effects() and Shown().
 */
#include "PlayerTest.h"

#include "platform/io/FileUtils.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

const std::vector<std::string> kSheets{"Sprites/k4vcharacters.plist", "Sprites/k4vleveldata.plist"};

}  // namespace

// The sheets must be loaded first, since frames are looked up by name here. A unit is 0.1 s, so
// {"rise", "top"} at 2 units lasts 2 * 2 * 0.1 = 0.4 s per loop.
void PlayerTest::CacheAnimation(const std::string& name, const std::vector<std::string>& frames, float units,
                                int loops) {
    std::vector<Animation::Frame> list;
    for (const std::string& frame : frames) list.push_back({SpriteFrameCache::shared().getSpriteFrame(frame), units});
    AnimationCache::shared().addAnimation(Animation::create(list, 0.1f, loops), name);
}

void PlayerTest::CacheAnimations() {
    for (const std::string& sheet : kSheets) SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    // A thousand loops stand for endless ones: two frames of 0.1 s run for 200 s, longer than the
    // tests step.
    CacheAnimation("k4vfudrun", {"run1", "run2"}, 1, 1000);
    CacheAnimation("k4vsnd", {"dust1", "dust2"}, 1, 1000);
    CacheAnimation("k4vf1eye1", {"zukeyes1"}, 10, 1000);
    CacheAnimation("k4v3eye1", {"daxeyes1"}, 10, 1000);
    CacheAnimation("k4vfudjump", {"rise", "top"}, 2);
    CacheAnimation("k4vfudhold", {"top"}, 4);
    CacheAnimation("k4vfdhold", {"daxhold"}, 5);
    CacheAnimation("k4vfsplt2", {"zukrise", "zuktop"}, 2);
    CacheAnimation("k4vfhold2", {"zuktop"}, 3);
    for (const auto& [name, frame] : std::vector<std::pair<std::string, std::string>>{
             {"k4vfudhitu1_1", "hitzuk1"}, {"k4vfudhitu2_1", "hitzuk2"}, {"k4vfudhitu3_1", "hitzuk3"},
             {"k4vfudhitu4_1", "hitzuk4"}, {"k4vfudhitd2_2", "hitdax2"}, {"k4vfudhitd3_2", "hitdax3"},
             {"k4vfudhitd4_2", "hitdax4"}, {"k4vf1eye2", "zukeyes2"}, {"k4v3eye3", "daxeyes3"}})
        CacheAnimation(name, {frame}, 5);
    CacheAnimation("k4vlfclt1", {"life1", "life2"}, 2);
    CacheAnimation("k4vfgameover", {"over"}, 10);
}

// The search root comes first because the sheet paths are relative to it. A subclass may override
// this to draw other art.
void PlayerTest::LoadArt() {
    FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/gameplay");
    CacheAnimations();
}

void PlayerTest::SetUp() {
    HeadlessTest::SetUp();
    // Set before LoadArt() so that the sheets' pictures can be decoded.
    TextureCache::shared().setDecoder(&mDecoder);
    LoadArt();
    Scene* scene = Scene::create();
    world = PlayerTestWorld::create();
    ASSERT_TRUE(world->mCharacterBatch && world->mLevelBatch);
    scene->addChild(world);
    Director::shared().runWithScene(scene);
    stepFrames(1);
    player().init();
    player().StartPlayer();
    player().EnableSprite();
    // Forgets the sounds of the start, so Effects() reports only what the test itself causes.
    audio.clear();
}

// The caches are shared by all tests in the process, so they are emptied here. The decoder is a
// member of this fixture, and the texture cache must not keep a pointer to it once the fixture is
// gone.
void PlayerTest::TearDown() {
    AnimationCache::shared().removeAll();
    SpriteFrameCache::shared().removeAll();
    TextureCache::shared().removeAllTextures();
    TextureCache::shared().setDecoder(nullptr);
    FileUtils::shared().reset();
    HeadlessTest::TearDown();
}

std::string PlayerTest::States() {
    const ZukDaxPlayer& p = player();
    return std::to_string(p.mPairState) + " " + std::to_string(p.mZukState) + "/" + std::to_string(p.mZukPhase) + " " +
           std::to_string(p.mDaxState) + "/" + std::to_string(p.mDaxPhase);
}

std::vector<std::string> PlayerTest::Effects() const {
    std::vector<std::string> effects;
    const std::string prefix = "playEffect(";
    // Takes the text between the bracket and the first comma. Without a comma the length is still
    // huge, as npos is the largest size, and substr returns the whole rest.
    for (const std::string& call : audio.calls())
        if (call.rfind(prefix, 0) == 0) effects.push_back(call.substr(prefix.size(), call.find(',') - prefix.size()));
    return effects;
}

// Returns the first listed name whose frame matches, or "?" for a frame outside the list; a new
// fixture frame has to be added here to be recognised.
std::string PlayerTest::Shown(const Sprite* sprite) {
    for (const char* name : {"run1", "run2", "rise", "top", "daxhold", "zukrise", "zuktop", "zukeyes1", "zukeyes2",
                             "daxeyes1", "daxeyes3", "hitzuk1", "hitzuk2", "hitzuk3", "hitzuk4", "hitdax2", "hitdax3",
                             "hitdax4", "over", "dust1", "dust2", "life1", "life2"})
        if (sprite->isFrameDisplayed(SpriteFrameCache::shared().getSpriteFrame(name))) return name;
    return "?";
}

// 0.3 s lies between the end of the rise at 0.2 s and the end of the hold at 0.6 s. The pair must
// be running with tap state 1.
void PlayerTest::ToFusedHold() {
    world->Tap();
    StepSeconds(0.3f);
}

void PlayerTest::ToSplitHold() {
    ToFusedHold();
    world->Tap();
    StepSeconds(0.3f);
}
