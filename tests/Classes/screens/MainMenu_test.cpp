/*
 * Runs the main menu on the fixture layout and checks what its buttons and keys do, from the
 * fold-out group behind the settings button to the banner, the sound switch and the end of the
 * app. A test brings the menu up with showMenu, acts through taps or key clicks, then compares
 * node positions or the calls noted by the recording bridges and audio engine. Buttons are looked
 * up by name in the top screen's registry at the moment of use, so a lookup follows the menu
 * through a rebuild. The group is hidden at first, hence openGroup before a test taps one of its
 * buttons.
 */
#include <string>
#include <vector>

#include "ScreensTest.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/GLView.h"
#include "platform/scene/KeyDispatcher.h"
#include "screens/AdUnits.h"
#include "screens/HelpPopUpScene.h"
#include "screens/MainMenuScene.h"

namespace screens_test {
namespace {

// Holds no state of its own; the helpers read the top screen afresh, and give null when that
// screen is not a MainMenuScene.
class MainMenuTest : public ScreensTest {
protected:
    MainMenuScene* showMenu() {
        flow()->SetMainMenuScreen();
        stepFrames(1);
        MainMenuScene* menu = top<MainMenuScene>();
        // A fatal assertion cannot stand in a function that returns a value, so a missing menu is
        // reported here and still returned as null.
        EXPECT_NE(menu, nullptr);
        return menu;
    }

    ControlButton* button(const char* selector) { return find<ControlButton>(top<MainMenuScene>(), selector); }
    std::vector<ControlButton*> group() { return {button("btnhelp"), button("btnsound"), button("btndiffculty")}; }
    Node* strip() { return find(top<MainMenuScene>(), "k4vbstrip"); }

    void openGroup() {
        tapOn(button("btnsetting"));
        stepFrames(60);
    }

    // The frame the sound icon shows.
    SpriteFrame* soundIcon() {
        // Tag 2 is the icon child of the sound button. The result is null if that child is absent
        // or is not a Sprite.
        auto* icon = dynamic_cast<Sprite*>(button("btnsound")->getChildByTag(2));
        return icon ? icon->displayFrame() : nullptr;
    }
    static SpriteFrame* frame(const char* name) { return SpriteFrameCache::shared().getSpriteFrame(name); }
};

// The small tolerance absorbs float error left by the flight; both coordinates are checked even
// when the first one is off.
void expectAt(const Node* node, Vec2 where) {
    EXPECT_NEAR(node->getPosition().x, where.x, 0.01f);
    EXPECT_NEAR(node->getPosition().y, where.y, 0.01f);
}

// Where the layout puts the group, and the strip's home: its layout centre (210, 60) moved
// to its top-right corner (a 240 by 56 frame).
const std::vector<Vec2> kGroupPlaces = {{130, 60}, {200, 60}, {270, 60}};
constexpr Vec2 kSettingsPlace{60, 60};
// Half the frame added to the centre: 210 + 120 = 330 and 60 + 28 = 88.
constexpr Vec2 kStripHome{330, 88};

TEST_F(MainMenuTest, FoldOutFliesOutOfTheSettingsButtonAndBackIntoIt) {
    showMenu();
    ASSERT_EQ(group().size(), 3u);
    ASSERT_NE(strip(), nullptr);
    // With the anchor at the top-right corner, the strip's position names that corner, which is
    // why kStripHome is not its centre.
    EXPECT_EQ(strip()->getAnchorPoint(), (Vec2{1, 1}));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(group()[i]->isVisible());
        expectAt(group()[i], kGroupPlaces[i]);
    }
    EXPECT_FALSE(strip()->isVisible());
    expectAt(strip(), kStripHome);

    // Opening shows the buttons at once and puts them on the settings button; from there they fly
    // to the places they held while hidden.
    tapOn(button("btnsetting"));
    for (ControlButton* b : group()) {
        EXPECT_TRUE(b->isVisible());
        expectAt(b, kSettingsPlace);
    }
    expectAt(strip(), kStripHome + Vec2{32, 0});  // half the settings button's width
    stepFrames(50);                               // 0.7 s out, 0.1 s at rest
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(group()[i]->isVisible());
        expectAt(group()[i], kGroupPlaces[i]);
        // No action left running means that the place just checked is final and not a point passed
        // in flight.
        EXPECT_EQ(group()[i]->numberOfRunningActions(), 0u);
    }
    EXPECT_TRUE(strip()->isVisible());
    expectAt(strip(), kStripHome);

    tapOn(button("btnsetting"));
    stepFrames(20);
    EXPECT_TRUE(group()[0]->isVisible()) << "still flying back";
    stepFrames(25);
    // The closed group is hidden but rests at its layout places again, not on the settings button,
    // so the state equals the one checked at the start.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(group()[i]->isVisible());
        expectAt(group()[i], kGroupPlaces[i]);
    }
    EXPECT_FALSE(strip()->isVisible());
    expectAt(strip(), kStripHome);
}

TEST_F(MainMenuTest, SoundSwitchesOffAndOnWithItsIconAndStaysOffInTheNextMenu) {
    showMenu();
    EXPECT_EQ(soundIcon(), frame("k4vicaud"));
    openGroup();
    // Dropping the earlier calls, such as the menu's music, lets the exact comparison below see
    // the tap's two calls alone, music before effects.
    mAudio.clear();
    tapOn(button("btnsound"));
    EXPECT_TRUE(BaseScene::m_mute);
    EXPECT_EQ(soundIcon(), frame("k4vicmute"));
    EXPECT_EQ(mAudio.calls(), (std::vector<std::string>{"setBackgroundMusicVolume(0)", "setEffectsVolume(0)"}));

    mAudio.clear();
    tapOn(button("btnsound"));
    EXPECT_FALSE(BaseScene::m_mute);
    EXPECT_EQ(soundIcon(), frame("k4vicaud"));
    EXPECT_EQ(mAudio.calls(), (std::vector<std::string>{"setBackgroundMusicVolume(1)", "setEffectsVolume(1)"}));

    // Mute once more and leave through play. The switch is a static of BaseScene, so it outlives
    // this menu and the next one must pick its icon from it.
    tapOn(button("btnsound"));
    tapOn(button("btnplay"));
    stepFrames(1);
    mAudio.clear();
    showMenu();
    EXPECT_EQ(soundIcon(), frame("k4vicmute"));
    const std::string music = FileUtils::shared().fullPathForFilename("Audio/Music/qvstbg.mp3");
    // The new menu starts its music without touching the volume; the engine still holds the 0 set
    // by the earlier mute.
    EXPECT_EQ(mAudio.calls(), (std::vector<std::string>{"playBackgroundMusic(" + music + ", true)"}));
    EXPECT_EQ(mAudio.getBackgroundMusicVolume(), 0);
}

TEST_F(MainMenuTest, PlayRemovesTheBannerThenShowsTheGameScreen) {
    configure("ads");
    showMenu();
    tapOn(button("btnplay"));
    const std::string banner = std::string("showBannerAds(240,15,320,50,") + ad_units::kMainMenuBanner + ")";
    // The list is compared whole and in order: the game screen notes its own creation among the
    // bridge calls, which proves that the banner was removed before it was built.
    EXPECT_EQ(mBridges.calls(), (std::vector<std::string>{"initAds(1)", banner, "SetAdsVisibility(true)", "removeAds()",
                                                        "game screen"}));
    ASSERT_NE(top<StandInGameScreen>(), nullptr);
    EXPECT_EQ(topScene()->getTag(), 1);
}

TEST_F(MainMenuTest, BannerRectangleIsInViewPixelsWithItsHeightOnTheHorizontalScale) {
    struct Case {
        Size frame;
        GLView::ResolutionPolicy policy;
        const char* banner;
    };
    // The design rectangle is 240,15,320,50. Doubling the view doubles all four numbers. At 1000
    // by 480 the scale stays 1 and the 200 spare pixels split into two bars, so x is 240 + 100 =
    // 340. Under ExactFit the scales are 2 and 1: y keeps 15, yet the height becomes 50 * 2 = 100.
    const Case cases[] = {
        {{1600, 960}, GLView::ResolutionPolicy::ShowAll, "480,30,640,100"},
        {{1000, 480}, GLView::ResolutionPolicy::ShowAll, "340,15,320,50"},
        {{1600, 480}, GLView::ResolutionPolicy::ExactFit, "480,15,640,100"},
    };
    configure("ads");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banner);
        GLView::shared().setFrameSize(c.frame);
        GLView::shared().setDesignResolutionSize({800, 480}, c.policy);
        // The view is set before the menu appears, and the calls of the previous case are dropped,
        // so exactly one banner call is expected per case.
        mBridges.clear();
        showMenu();
        EXPECT_EQ(starting(mBridges.calls(), "showBannerAds"),
                  (std::vector<std::string>{std::string("showBannerAds(") + c.banner + "," + ad_units::kMainMenuBanner + ")"}));
    }
}

TEST_F(MainMenuTest, BackAndThePauseKeysEndTheAppEvenWithTheGroupOpen) {
    configure("ads");
    for (int key : {KeyDispatcher::kKeyBack, 104, 105}) {
        SCOPED_TRACE(key);
        showMenu();
        openGroup();
        mBridges.clear();
        clickKey(key);
        // The keypad is switched off at the first press, while the director counts as ended after
        // the next frame.
        EXPECT_FALSE(top<MainMenuScene>()->isKeypadEnabled());
        EXPECT_EQ(mBridges.calls(), (std::vector<std::string>{"disableAds()"}));
        stepFrames(1);
        EXPECT_TRUE(Director::shared().isEnded());
        // An ended director cannot serve the next key, so the platform is torn down and built
        // again; that also resets the configuration, hence the second configure.
        TearDown();
        SetUp();
        configure("ads");
    }
}

TEST_F(MainMenuTest, HelpOpensTheHelpPopUpAndDifficultyOnlyShowsItsMessage) {
    showMenu();
    openGroup();
    tapOn(button("btndiffculty"));
    EXPECT_EQ(mBoxes.shown(), (std::vector<RecordingMessageBox::Shown>{
                                  {"OnDifficultyClicked Clicked", "OnDifficultyClicked Clicked"}}));
    EXPECT_NE(top<MainMenuScene>(), nullptr);

    tapOn(button("btnhelp"));
    EXPECT_NE(top<HelpPopUpScene>(), nullptr);
    // Two scenes: the pop-up lies over the menu, which stays in the list beneath it.
    EXPECT_EQ(Director::shared().getRunningScenes().size(), 2u);
}

TEST_F(MainMenuTest, HandsetKeysStepOnlyOverTheVisibleButtons) {
    configure("handset");
    showMenu();
    Dictionary* registry = top<MainMenuScene>()->GetUIRegistry();
    EXPECT_EQ(HandSet::FindHoverObject(registry), button("btnplay"));
    clickKey(20);  // down
    EXPECT_EQ(HandSet::FindHoverObject(registry), button("btnsetting"));
    clickKey(22);  // right: the closed group is stepped over, to nothing
    EXPECT_EQ(HandSet::FindHoverObject(registry), button("btnsetting"));

    clickKey(51);  // select opens the group
    clickKey(22);
    // Two steps right pass the help button at x 130 and reach the sound button at x 200. Opening
    // makes the group visible at once, so no frames are stepped first.
    clickKey(22);
    EXPECT_EQ(HandSet::FindHoverObject(registry), button("btnsound"));
    clickKey(99);
    EXPECT_TRUE(BaseScene::m_mute);

    clickKey(21);
    clickKey(21);
    clickKey(51);  // closes it
    // Closing leaves the buttons visible until their flight is over; only after that does a step
    // to the right find nothing again.
    stepFrames(45);
    clickKey(22);
    EXPECT_EQ(HandSet::FindHoverObject(registry), button("btnsetting"));
}

TEST_F(MainMenuTest, AnOrientationChangeRebuildsTheMenuWhoseFoldOutStillWorks) {
    MainMenuScene* menu = showMenu();
    menu->OnOrientationChanged();
    EXPECT_EQ(menu->getChildrenCount(), 6u) << "the layout's nodes once, the earlier ones removed";
    // The lookups now return the rebuilt nodes, so the flight is checked on these and not on the
    // removed ones.
    openGroup();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(group()[i]->isVisible());
        expectAt(group()[i], kGroupPlaces[i]);
    }
    EXPECT_TRUE(strip()->isVisible());
    expectAt(strip(), kStripHome);
}

}  // namespace
}  // namespace screens_test
