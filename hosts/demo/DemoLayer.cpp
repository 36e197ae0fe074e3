/*
 * Builds the demo scene from preloaded assets and counts presses of its button. The static entry
 * loads the assets, sets the design resolution and runs a scene holding one layer, whose
 * constructor adds every visible part. A touch on the button and a select key both end in the same
 * press step, which raises the count, rewrites the counter label and plays a click. Music follows
 * the layer's time on stage, starting on entry and stopping on exit.
 */
#include "hosts/demo/DemoLayer.h"

#include <string>
#include <vector>

#include "hosts/demo/DemoAssets.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/Animate.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/render/GradientLayer.h"
#include "platform/render/NinePatchSprite.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/SystemFontLabel.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ControlButton.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItemLabel.h"
#include "platform/widgets/ScrollView.h"

namespace demo {

using namespace platform;

namespace {
constexpr const char* kRunAnimation = "demo_run";
constexpr int kRows = 10;
constexpr float kRowHeight = 50;
constexpr Size kViewSize{240, 260};
}  // namespace

bool DemoLayer::run(std::string& missing) {
    // Assets come first because the layer's constructor takes sprites by frame name and uses most
    // of them without a null check.
    if (!DemoAssets::load(missing)) return false;
    Director& director = Director::shared();
    // Set before the scene is built, since the layer's positions are fixed numbers in design
    // units. With no view the step is skipped.
    if (GLView* view = director.getOpenGLView()) view->setDesignResolutionSize(Size{kDesignWidth, kDesignHeight});
    director.runWithScene(scene());
    return true;
}

Scene* DemoLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create(), 0, kLayerTag);
    return scene;
}

DemoLayer* DemoLayer::create() { return autoreleased(new DemoLayer()); }

DemoLayer::DemoLayer() {
    setKeypadEnabled(true);
    addSky();
    addHeadings();
    addPanel();
    addFigures();
    addControls();
    addCoinsAndSparks();
}

void DemoLayer::addSky() {
    GradientLayer* sky = GradientLayer::create(Color4B{16, 24, 64, 255}, Color4B{96, 48, 110, 255});
    sky->setContentSize(Size{kDesignWidth, kDesignHeight});
    // The negative order keeps the sky behind the other children, which are added with the default
    // order.
    addChild(sky, -10);
}

void DemoLayer::addHeadings() {
    SystemFontLabel* title = SystemFontLabel::create("Platform demo", DemoAssets::kSystemFont, 30);
    title->setPosition(400, 446);
    addChild(title);

    mCounter = BitmapFontLabel::create("", DemoAssets::kFont);
    mCounter->setPosition(660, 446);
    addChild(mCounter);
    // The label was created empty; this gives it its first text, and needs mCounter to be set
    // already.
    showCount();
}

// A scrolling list of coloured rows inside a nine-patch frame, on the left.
void DemoLayer::addPanel() {
    NinePatchSprite* panel = NinePatchSprite::createWithSpriteFrameName("panel");
    // The frame is 40 larger than the view each way, 280 by 300. Centred on (170, 240), its lower
    // left corner is (30, 90), so the view placed at (50, 110) has a margin of 20 all round.
    panel->setContentSize(Size{kViewSize.width + 40, kViewSize.height + 40});
    panel->setPosition(170, 240);
    addChild(panel);

    Node* rows = Node::create();
    rows->setContentSize(Size{kViewSize.width, kRows * kRowHeight});
    for (int i = 0; i < kRows; ++i) {
        // Shade alternates between 60 and 75 by row. The greens climb with the row to 216 and 196
        // at i = 9, so they still fit a byte; many more rows would wrap round.
        const auto shade = static_cast<std::uint8_t>(60 + 15 * (i % 2));
        GradientLayer* row = GradientLayer::create(Color4B{shade, static_cast<std::uint8_t>(90 + 14 * i), 160, 255},
                                                   Color4B{shade, static_cast<std::uint8_t>(70 + 14 * i), 130, 255});
        row->setContentSize(Size{kViewSize.width - 8, kRowHeight - 6});
        // Y grows upwards, so the index is turned round to put the first row on top: row 0 sits at
        // 9 * 50 + 3 = 453 and row 9 at 3. The 3 is half of the 6 taken off the row height, which
        // leaves even gaps.
        row->setPosition(4, (kRows - 1 - i) * kRowHeight + 3);
        SystemFontLabel* text = SystemFontLabel::create("Row " + std::to_string(i + 1), DemoAssets::kSystemFont, 20);
        // Anchored at the middle of its left edge, the text starts at the same x whatever its
        // width.
        text->setAnchorPoint(Vec2{0, 0.5f});
        text->setPosition(16, (kRowHeight - 6) / 2);
        row->addChild(text);
        rows->addChild(row);
    }
    mScrollView = ScrollView::create(kViewSize, rows);
    mScrollView->setDirection(ScrollView::Direction::Vertical);
    mScrollView->setPosition(50, 110);
    // The list starts at its first row.
    mScrollView->setContentOffset(Vec2{0, mScrollView->minOffset().y});
    addChild(mScrollView);
}

// The arrow, its mirror image and the running figure, on the right.
void DemoLayer::addFigures() {
    mArrow = Sprite::createWithSpriteFrameName("arrow");
    mArrow->setPosition(520, 360);
    addChild(mArrow);
    mMirroredArrow = Sprite::createWithSpriteFrameName("arrow");
    mMirroredArrow->setPosition(700, 360);
    // A scale of -1 flips the picture across its anchor, so one frame serves both directions.
    mMirroredArrow->setScaleX(-1);
    addChild(mMirroredArrow);

    SpriteFrameCache& frames = SpriteFrameCache::shared();
    std::vector<Animation::Frame> steps;
    // Four frames of one unit each, at 0.12 seconds a unit, make a cycle of 0.48 seconds.
    for (int i = 0; i < 4; ++i) steps.push_back({frames.getSpriteFrame("runner_" + std::to_string(i)), 1});
    Animation* run = Animation::create(std::move(steps), 0.12f);
    AnimationCache::shared().addAnimation(run, kRunAnimation);
    // The sprite starts on the animation's first frame, so it has a picture before the action
    // first runs. Taking the front needs a list that is not empty.
    Sprite* runner = Sprite::createWithSpriteFrame(run->getFrames().front().spriteFrame);
    runner->setPosition(610, 256);
    runner->setScale(1.5f);
    runner->runAction(RepeatForever::create(Animate::create(run)));
    addChild(runner);
}

void DemoLayer::addControls() {
    SystemFontLabel* title = SystemFontLabel::create("Press me", DemoAssets::kSystemFont, 24);
    mButton = ControlButton::create(title, NinePatchSprite::createWithSpriteFrameName("button"));
    mButton->setBackground(NinePatchSprite::createWithSpriteFrameName("button_on"), ControlButton::State::Highlighted);
    mButton->setPreferredSize(Size{180, 56});
    mButton->setPosition(610, 140);
    mButton->addTarget(this, handler<ControlHandler>(&DemoLayer::onButton), ControlEvent::TouchUpInside);
    addChild(mButton);

    MenuItemLabel* reset = MenuItemLabel::create(BitmapFontLabel::create("RESET", DemoAssets::kFont), this,
                                                 handler<SenderHandler>(&DemoLayer::onReset));
    reset->setPosition(610, 62);
    addChild(Menu::create({reset}));
}

// A row of bobbing coins drawn as one batch, and sparks rising in the middle.
void DemoLayer::addCoinsAndSparks() {
    // A batch draws from a single texture, so its children must use frames from this sheet
    // picture.
    SpriteBatchNode* coins = SpriteBatchNode::create(DemoAssets::kSheetPicture);
    for (int i = 0; i < 9; ++i) {
        Sprite* coin = Sprite::createWithSpriteFrameName("coin");
        coin->setPosition(58 + 28.0f * i, 50);
        // The two waits add up to 0.64 seconds for every coin, so all cycles last 1.44 seconds and
        // the wave never drifts. Coin 3 waits 0.24, moves for 0.8 and waits 0.40. The moves cancel
        // out, so no coin creeps away from its place.
        coin->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(0.08f * i), MoveBy::create(0.4f, Vec2{0, 8}),
                              MoveBy::create(0.4f, Vec2{0, -8}), DelayTime::create(0.08f * (8 - i))})));
        coins->addChild(coin);
    }
    addChild(coins);

    // Loading only checked that the particle file exists, so creation can still fail; the scene
    // then goes on without sparks.
    if (ParticleSystem* sparks = ParticleSystem::create(DemoAssets::kParticles)) {
        sparks->setPosition(410, 30);
        addChild(sparks);
    }
}

void DemoLayer::onEnter() {
    Layer::onEnter();
    AudioEngine::shared().playBackgroundMusic(DemoAssets::kMusic, true);
}

void DemoLayer::onExit() {
    AudioEngine::shared().stopBackgroundMusic();
    Layer::onExit();
}

// State 0 is the key going down and any other state its release. The press counts on release, as
// it does for a touch, and a release with no key held is ignored. Repeated downs before a release
// still count once.
void DemoLayer::keyClicked(int keyCode, int state) {
    if (keyCode != kSelectKey && keyCode != kSelectKeyAlternative) return;
    if (state == 0) {
        mSelectHeld = true;
        mButton->setHighlighted(true);
        return;
    }
    if (!mSelectHeld) return;
    mSelectHeld = false;
    mButton->setHighlighted(false);
    press();
}

void DemoLayer::onButton(Ref*, unsigned int) { press(); }

void DemoLayer::onReset(Ref*) {
    mPresses = 0;
    showCount();
}

// Both the button's touch handler and the select keys come here, so count, label and sound stay in
// step.
void DemoLayer::press() {
    ++mPresses;
    showCount();
    AudioEngine::shared().playEffect(DemoAssets::kClick, false);
}

void DemoLayer::showCount() { mCounter->setString("PRESSES " + std::to_string(mPresses)); }

}  // namespace demo
