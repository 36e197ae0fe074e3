/*
 * Runs the plist loader of BaseScene on fixture layouts and on small files written on the spot.
 * Each test takes a ProbeScreen from runScreen(), calls loadPlist and then looks at the result
 * from several sides: the recorded hook calls, the registry read through keys() and find(), the
 * list of loaded nodes and the children of the parent node. These sides need not agree, since a
 * node can be shown without a registry key, or stay in the registry after it has left its parent.
 * Bad input is judged by the recorded log lines and message boxes.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "YIVExtensions/Screens/ScreenTest.h"
#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"
#include "YIVExtensions/YIVCommon/Textbox/CCText.h"
#include "platform/render/NinePatchSprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/widgets/ScrollView.h"
#include "support/TempPath.h"

namespace screens {
namespace {

using State = ControlButton::State;

// Frames are compared by pointer. Nodes are expected to hold the very objects that the shared
// SpriteFrameCache gives out, so a match shows that the loader looked up the right frame name.
class LayoutLoaderTest : public ScreenTest {
protected:
    static SpriteFrame* frame(const std::string& name) { return SpriteFrameCache::shared().getSpriteFrame(name); }
    // Null stands both for a state without a background sprite and for a sprite without a frame,
    // so a missing state image can be checked by comparing with nullptr.
    static SpriteFrame* background(ControlButton* button, State state) {
        NinePatchSprite* sprite = button->backgroundFor(state);
        return sprite ? sprite->getSpriteFrame() : nullptr;
    }
};

TEST_F(LayoutLoaderTest, BuildsEveryNodeTypeWithItsRegistryKeyAndCallsTheHooksInOrder) {
    ProbeScreen* screen = runScreen();
    // The second argument is the node that receives the created nodes, and `true` first removes
    // what earlier loads made. Here the screen is its own parent, so its child count covers the
    // whole layout.
    screen->loadPlist("Layouts/screen.xml", screen, true);

    // The probe would add " in a parent" to a selector line if the button already had one. The
    // plain lines therefore also pin down that the selector hook runs before the button is added
    // to its parent. The "rect" entry reports an area without making a node.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{
                                 "node logo", "selector btnplay", "selector btnopts", "selector btnexit",
                                 "node txt_title", "node Sprites/Animation/walk.anim", "node page",
                                 "rect adview_node 400,30,320,50", "node logo_fliph", "node panel", "loaded"}));
    // Eight keys for nine children: the scroll view "page" reaches the hook but gets no registry
    // key, while the animation sprite is registered under its file path.
    EXPECT_EQ(screen->keys(), (std::vector<std::string>{"logo", "btnplay", "btnopts", "btnexit", "txt_title",
                                                        "Sprites/Animation/walk.anim", "logo_fliph", "panel"}));
    // Every created node is a child; the unknown type and the missing frame create none.
    EXPECT_EQ(screen->getChildrenCount(), 9u);
    EXPECT_EQ(screen->loadedCount(), 7u);  // not the animation sprite nor the scroll view

    auto* logo = screen->find<Sprite>("logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->displayFrame(), frame("logo"));
    EXPECT_EQ(logo->getPosition(), (Vec2{400, 420}));
    EXPECT_EQ(logo->getTag(), Node::kNoTag);
    auto* mirrored = screen->find<Sprite>("logo_fliph");
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(mirrored->displayFrame(), frame("logo"));
    // Mirroring is a negative scale on the same frame, so the sheet needs no second image.
    EXPECT_EQ(mirrored->getScaleX(), -1);
    auto* panel = screen->find<NinePatchSprite>("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), (Size{200, 60}));

    auto* text = screen->find<yiv::CCText>("txt_title");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getTag(), 5);  // its entry number
    EXPECT_EQ(text->getContentSize(), (Size{360, 48}));
    ASSERT_NE(text->getSystemFontLabel(), nullptr);
    EXPECT_EQ(text->getSystemFontLabel()->getString(), "ZUK AND DAX");

    ScrollView* scroll = nullptr;
    // The scroll view has no registry key, so find() cannot reach it and the children are searched
    // by type.
    for (Node* child : screen->getChildren())
        if (auto* view = dynamic_cast<ScrollView*>(child)) scroll = view;
    ASSERT_NE(scroll, nullptr);
    // The position is the lower left corner: with a view of 200 x 160 the centre lies at (520 +
    // 100, 150 + 80) = (620, 230).
    EXPECT_EQ(scroll->getPosition(), (Vec2{520, 150}));  // the layout gives its centre
    EXPECT_EQ(scroll->getViewSize(), (Size{200, 160}));
    EXPECT_EQ(scroll->getDirection(), ScrollView::Direction::Vertical);
    EXPECT_EQ(scroll->getContentOffset(), (Vec2{0, -180}));  // half the content's height
    EXPECT_EQ(dynamic_cast<Sprite*>(scroll->getContainer())->displayFrame(), frame("page"));
}

// Time is counted in steps of 1/60 s from the load on; the step inside runScreen() comes before
// it. The first frame covers 0 to 0.2 s of a pass and the second 0.2 to 0.35 s, so 0.25 s falls in
// the second frame, and 0.45 s is 0.1 s into the next pass, back in the first.
TEST_F(LayoutLoaderTest, AnimationEntryPlaysItsLoopsAndPutsTheEarlierFrameBack) {
    ProbeScreen* screen = runScreen();
    screen->loadPlist("Layouts/screen.xml", screen, true);
    auto* walker = screen->find<Sprite>("Sprites/Animation/walk.anim");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->getPosition(), (Vec2{680, 80}));

    // Frames of 2 and 1.5 tenths of a second, three times over, then the empty sprite again.
    stepFrames(6);  // 0.1 s
    EXPECT_EQ(walker->displayFrame(), frame("walk1"));
    stepFrames(9);  // 0.25 s
    EXPECT_EQ(walker->displayFrame(), frame("walk3"));
    stepFrames(12);  // 0.45 s, into the second pass
    EXPECT_EQ(walker->displayFrame(), frame("walk1"));
    stepFrames(36);  // 1.05 s: three passes of 0.35 s
    // Three steps more take the clock past the exact end at 1.05 s, so the check does not hang on
    // rounding in the summed step times.
    stepFrames(3);
    EXPECT_EQ(walker->displayFrame(), nullptr);
}

// The count is the number of entries, not the highest key. Three entries make the loader ask for
// 1, 2 and 3; the absent 3 yields no node, and reading stops before 4.
TEST_F(LayoutLoaderTest, EntriesAreReadFromOneToTheirCount) {
    ProbeScreen* screen = runScreen();
    screen->loadPlist("Layouts/gaps.xml", screen, true);  // keys 1, 2 and 4: entry 4 is never read
    EXPECT_EQ(screen->keys(), (std::vector<std::string>{"logo", "icon"}));
    EXPECT_EQ(screen->getChildrenCount(), 2u);
}

// Setting a key again replaces the registry entry but does not take the earlier node off its
// parent. Five nodes thus share three keys, and the replaced ones stay visible though find() no
// longer returns them.
TEST_F(LayoutLoaderTest, KeySetAgainHoldsTheLaterNodeAndMovesToTheEnd) {
    ProbeScreen* screen = runScreen();
    screen->loadPlist("Layouts/repeats.xml", screen, true);
    EXPECT_EQ(screen->keys(), (std::vector<std::string>{"btnsame", "logo", "icon"}));
    EXPECT_EQ(screen->getChildrenCount(), 5u);  // both buttons and all three sprites are shown
    auto* later = screen->find<ControlButton>("btnsame");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->getPosition(), (Vec2{300, 100}));
    EXPECT_EQ(screen->find("icon")->getPosition(), (Vec2{200, 250}));
}

TEST_F(LayoutLoaderTest, ClearingLoadRemovesTheNodesOfEveryEarlierLoadAndAnAddingLoadKeepsThem) {
    ProbeScreen* screen = runScreen();
    Node* world = Node::create();
    screen->addChild(world);
    screen->loadPlist("Layouts/screen.xml", world, true);
    // Keeps the address of the first load's logo, to tell it from the one made by the clearing
    // load. After that load the pointer is compared and not dereferenced.
    Node* hud = screen->find("logo");
    screen->loadPlist("Layouts/hud.xml", screen, false);
    // Nodes are tracked per screen, not per parent: the 7 under `world` and the 2 under the screen
    // add up to the 9 loaded nodes.
    EXPECT_EQ(world->getChildrenCount(), 9u);
    EXPECT_EQ(screen->getChildrenCount(), 3u);  // world, and the hud's sprite and button
    EXPECT_EQ(screen->loadedCount(), 9u);

    // This load is aimed at the screen, yet it also clears `world`: 9 children less the 7 tracked
    // ones leave 2. The screen loses its 2 hud nodes and gains 2 new ones, so its count stays at
    // 3.
    screen->loadPlist("Layouts/gaps.xml", screen, true);
    // Both sets go; the animation sprite and the scroll view stay, and so do registry
    // entries no new node has taken.
    EXPECT_EQ(world->getChildrenCount(), 2u);
    EXPECT_EQ(screen->getChildrenCount(), 3u);  // world, and the new logo and icon
    EXPECT_EQ(screen->loadedCount(), 2u);
    EXPECT_NE(screen->find("logo"), hud);
    EXPECT_EQ(screen->find("logo")->getParent(), screen);
    // The registry keeps the removed button alive, so finding a key does not prove that its node
    // is on the screen; the missing parent shows that it is not.
    ASSERT_NE(screen->find("btnhud"), nullptr);
    EXPECT_EQ(screen->find("btnhud")->getParent(), nullptr);
}

TEST_F(LayoutLoaderTest, ButtonTakesItsStatesFromTheNormalFrameNameAndCarriesItsIconAndRecord) {
    ProbeScreen* screen = runScreen();
    screen->loadPlist("Layouts/screen.xml", screen, true);
    auto* play = screen->find<ControlButton>("btnplay");
    auto* options = screen->find<ControlButton>("btnopts");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(options, nullptr);

    EXPECT_EQ(background(play, State::Normal), frame("btnplay_n"));
    EXPECT_EQ(background(play, State::Highlighted), frame("btnplay_h"));
    EXPECT_EQ(background(play, State::Selected), frame("btnplay_d"));
    EXPECT_EQ(background(play, State::Disabled), frame("btnplay_n"));  // "_d" is the selected state's
    // Without "_h" the highlighted state shows nothing; the other states keep theirs.
    EXPECT_EQ(background(options, State::Highlighted), nullptr);
    EXPECT_EQ(background(options, State::Normal), frame("btnopts_n"));
    EXPECT_EQ(background(options, State::Selected), frame("btnopts_d"));

    EXPECT_EQ(play->getContentSize(), (Size{120, 48}));  // its images' size
    EXPECT_EQ(play->getPosition(), (Vec2{150, 300}));
    // The icon is found by its tag 2 and sits at the middle of the button, half of 120 x 48.
    auto* icon = dynamic_cast<Sprite*>(play->getChildByTag(2));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->displayFrame(), frame("icon"));
    EXPECT_EQ(icon->getPosition(), (Vec2{60, 24}));
    EXPECT_EQ(icon->getZOrder(), 5);
    EXPECT_EQ(options->getChildByTag(2), nullptr);

    auto* record = dynamic_cast<TabIndex*>(play->getUserObject());
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->GetName(), "btnplay");
    EXPECT_EQ(record->GetInitialButtonPosition(), (Vec2{150, 300}));
    EXPECT_EQ(record->GetId(), 0);
}

TEST_F(LayoutLoaderTest, ExitButtonEndsTheApplicationOnTouchUpInsideAndTakesTheFocusOnTouchDown) {
    // This switch is process-wide and is turned on for the focus check below; ScreenTest::TearDown
    // turns it off again.
    HandSet::mEnabled = true;
    ProbeScreen* screen = runScreen();
    screen->loadPlist("Layouts/screen.xml", screen, true);
    auto* exit = screen->find<ControlButton>("btnexit");

    // Touches count y from the top of the 480 high view and layouts from the bottom, so the button
    // at layout height 140 is touched at y = 340.
    touchDown({150, 480 - 140});
    EXPECT_EQ(HandSet::FindHoverObject(screen->GetUIRegistry()), exit);
    EXPECT_FALSE(Director::shared().isEnded());
    touchUp({150, 480 - 140});
    stepFrames(1);
    EXPECT_TRUE(Director::shared().isEnded());
}

TEST_F(LayoutLoaderTest, FileThatCannotBeReadCreatesNothingLogsOneLineAndKeepsTheEarlierNodes) {
    for (const char* path : {"Layouts/none.xml", "Layouts/broken.xml", "Layouts/array.xml"}) {
        SCOPED_TRACE(path);
        ProbeScreen* screen = runScreen();
        screen->loadPlist("Layouts/gaps.xml", screen, true);
        screen->calls.clear();
        mLog.clear();

        // Clearing is asked for, yet the two earlier nodes survive: the old nodes may go only once
        // the new file has proved readable. The "loaded" hook runs even so, and a screen must not
        // take it as a sign of success.
        screen->loadPlist(path, screen, true);
        EXPECT_EQ(mLog.lines().size(), 1u);
        EXPECT_EQ(screen->calls, std::vector<std::string>{"loaded"});
        EXPECT_EQ(screen->getChildrenCount(), 2u);
        EXPECT_EQ(screen->loadedCount(), 2u);
    }
}

TEST_F(LayoutLoaderTest, EntryWithoutRegistryKeyAndScrollViewWithoutContentCreateNothing) {
    ProbeScreen* screen = runScreen();
    screen->loadPlist("Layouts/nokeys.xml", screen, true);
    // A button without selector, a scroll view without content, a sprite and a text box
    // without name: one line each, and the sprite after them is made as usual.
    EXPECT_EQ(mLog.lines().size(), 4u);
    EXPECT_TRUE(mBoxes.shown().empty());
    EXPECT_EQ(screen->keys(), std::vector<std::string>{"icon"});
    EXPECT_EQ(screen->getChildrenCount(), 1u);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"node icon", "loaded"}));
}

// A damaged layout gives one line naming the file and what is wrong with it; one that
// cannot be read at all also tells the player that its screen cannot be built.
TEST_F(LayoutLoaderTest, DamagedLayoutsGiveOneLineNamingTheFileAndWhatIsWrong) {
    const std::string head = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CCNodes</key><dict>";
    // The coordinate is passed as text, so that "nan" and "1e300" reach the loader as a file would
    // hold them. The latter fits a double but not a float, whose largest value is about 3.4e38,
    // and so counts as infinite.
    auto sprite = [](const std::string& type, const std::string& x) {
        return "<key>1</key><dict><key>type</key><string>" + type +
               "</string><key>name</key><string>logo</string><key>x</key><real>" + x +
               "</real><key>y</key><real>100</real></dict>";
    };
    const std::string tail = "</dict></dict></plist>";
    struct Case {
        const char* what;
        std::string text;
        std::string line;  // "%s" stands for the file's path
        bool box;
    };
    const std::vector<Case> cases{
        {"cut short", head + "<key>1</key>", "Malformed XML %s (line 1): no element found", true},
        {"a position that is no number", head + sprite("CCSprite", "nan") + tail,
         "Layout %s entry 1 (CCSprite) has a position or size that is no number and is left out", false},
        {"an infinite position", head + sprite("CCSprite", "1e300") + tail,
         "Layout %s entry 1 (CCSprite) has a position or size that is no number and is left out", false},
        {"an unknown node type", head + sprite("CCLabel", "100") + tail,
         "Layout %s entry 1 has the unknown type \"CCLabel\" and is left out", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = support::tempPath("layout.xml");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before loadPlist opens it.
        std::ofstream(path) << c.text;
        ProbeScreen* screen = runScreen();
        mLog.clear();
        mBoxes.clear();
        screen->loadPlist(path, screen, true);
        std::string line = c.line;
        // Each expected line must hold "%s": without it find() returns npos and replace() throws.
        line.replace(line.find("%s"), 2, path);
        ASSERT_EQ(mLog.lines().size(), 1u);
        EXPECT_EQ(mLog.lines()[0].text, line);
        EXPECT_EQ(screen->loadedCount(), 0u);
        if (c.box) {
            ASSERT_EQ(mBoxes.shown().size(), 1u);
            EXPECT_EQ(mBoxes.shown()[0].message, "The layout \"" + path + "\" is damaged: its screen cannot be built.");
            EXPECT_EQ(mBoxes.shown()[0].title, "Damaged file");
        } else {
            EXPECT_TRUE(mBoxes.shown().empty());
        }
        std::remove(path.c_str());
    }
}

}  // namespace
}  // namespace screens
