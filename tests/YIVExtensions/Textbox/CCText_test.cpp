/*
 * Fills text boxes from the fixture tables and checks what a box then holds, where it stands and
 * what it draws. An id leads to a string entry, whose data and formatting decide between a system
 * font label, a bitmap font label, an image sprite and an empty box. The tables sit in shared
 * caches that are read once, so switching tree or language after a fill takes a reset first. Left
 * or right aligned bitmap text also moves the box itself by half its width.
 */
#include "YIVExtensions/YIVCommon/Textbox/CCText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Textbox/DataCache.h"
#include "YIVExtensions/YIVCommon/Textbox/FormattingCache.h"
#include "platform/base/AffineTransform.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/InkBounds.h"
#include "support/RecordingRenderer.h"
#include "tests/YIVExtensions/Textbox/TextboxTest.h"

namespace textbox {
namespace {

using platform::Rect;
using platform::Size;
using platform::Vec2;
using yiv::CCText;

constexpr const char* kTitle = "YIVExtensions/YIVCommon/Textbox/CCText";

class CCTextTest : public TextboxTest {
protected:
    // A box placed and sized as the layout loader does it, then filled.
    static CCText* box(const std::string& id, Vec2 position, Size size) {
        // Position and size go in before the fill, because the fill works out the alignment shift
        // from both. The fill also loads the tables if they are not loaded yet, so the tree and
        // language must be chosen before this call.
        CCText* text = CCText::create();
        text->setPosition(position);
        text->setContentSize(size);
        text->SetTextWithString(id);
        return text;
    }

    // A string entry "probe" showing the data and formatting entries of the fixture
    // tables with any alignment name.
    static void setProbe(const char* dataId, const char* formattingId, const std::string& dimension) {
        // Loading comes first so that the two searches below can find their entries. Once the
        // tables are loaded this changes nothing, and createTextForID hands back the existing
        // "probe", so a loop can call this again and simply overwrite the entry.
        yiv::TextCache::sharedTextCache()->CacheTextFromFile();
        yiv::Text* probe = yiv::TextCache::sharedTextCache()->createTextForID("probe");
        probe->setData(yiv::DataCache::sharedDataCache()->searchDataForID(dataId));
        probe->setFormatting(yiv::FormattingCache::sharedFormattingCache()->searchTextFormattingForID(formattingId));
        probe->setDimension(dimension);
    }

    // The rectangle covered by everything the node draws, in its parent's coordinates.
    Rect drawnBounds(platform::Node* node) {
        // Draws left from an earlier visit would widen the bounds, so the recorder starts empty.
        // The identity transform stands in for the parent, which leaves the node's own position in
        // the vertices.
        mRenderer.clear();
        node->visit(mRenderer, platform::AffineTransform::identity());
        // Inverted infinities let the first vertex set all four edges. They never reach the result
        // when nothing was drawn, as that case returns an empty Rect.
        float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
        for (const auto& draw : mRenderer.draws())
            for (const platform::Vertex& v : draw.vertices) {
                left = std::min(left, v.x);
                right = std::max(right, v.x);
                bottom = std::min(bottom, v.y);
                top = std::max(top, v.y);
            }
        return mRenderer.draws().empty() ? Rect() : Rect(left, bottom, right - left, top - bottom);
    }

    platform::RecordingRenderer mRenderer;
};

// Which third of a length a span lies in: 0 the first, 1 the middle, 2 the last, -1 none.
int thirdOf(float start, float end, float length) {
    // A span must fit wholly inside one third, borders included. With length 300 the borders are
    // 100 and 200: 10..90 gives 0, 120..180 gives 1, and 90..110 crosses a border and gives -1.
    if (end <= length / 3) return 0;
    if (start >= length / 3 && end <= length * 2 / 3) return 1;
    if (start >= length * 2 / 3) return 2;
    return -1;
}

TEST_F(CCTextTest, SystemFontTextIsABoxSizedLabelCentredOnTheBoxInEitherLanguage) {
    for (const char* language : {"EN", "FR"}) {
        SCOPED_TRACE(language);
        // Without the reset the second pass would still show the English tables, since loaded
        // tables are not read again when the language changes.
        yiv::TextCache::sharedTextCache()->reset();
        useTree("tables", language);
        CCText* text = box("title", {400, 240}, {200, 100});

        ASSERT_EQ(text->getChildrenCount(), 1u);
        platform::SystemFontLabel* label = text->getSystemFontLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), std::string(language) == "EN" ? "Hello" : "Bonjour");
        EXPECT_EQ(label->getFontSize(), std::string(language) == "EN" ? 20 : 24);
        // Child coordinates have their origin at the box's position, so a 200 by 100 label centred
        // there starts at (-100, -50).
        EXPECT_EQ(label->boundingBox(), Rect(-100, -50, 200, 100));
        EXPECT_EQ(text->getPosition(), (Vec2{400, 240}));
        EXPECT_EQ(text->getBitmapFontLabel(), nullptr);
        EXPECT_EQ(text->getImageSprite(), nullptr);
    }
}

struct Placement {
    std::string name;
    int horizontal;  // 0 left, 1 centre, 2 right
    int vertical;    // 0 top, 1 middle, 2 bottom
};

// The last three names are not among the nine two-part ones and fall back to the centre. "leftTop"
// shows that matching is case-sensitive, and the empty name that an alignment may be left out.
const std::vector<Placement> kPlacements = {
    {"LeftTop", 0, 0},      {"LeftMiddle", 0, 1},   {"LeftBottom", 0, 2},   {"CenterTop", 1, 0},
    {"CenterMiddle", 1, 1}, {"CenterBottom", 1, 2}, {"RightTop", 2, 0},     {"RightMiddle", 2, 1},
    {"RightBottom", 2, 2},  {"Middle", 1, 1},       {"leftTop", 1, 1},      {"", 1, 1},
};

TEST_F(CCTextTest, AlignmentNamesPlaceSystemFontTextInsideTheBox) {
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE("'" + p.name + "'");
        setProbe("hello", "menu", p.name);
        CCText* text = box("probe", {400, 240}, {300, 150});
        ASSERT_NE(text->getSystemFontLabel(), nullptr);
        platform::Texture* picture = text->getSystemFontLabel()->getTexture();
        ASSERT_NE(picture, nullptr);
        // The picture is as large as the box, so alignment shows only in where the ink lies within
        // it, not in the label's position.
        ASSERT_EQ(picture->getContentSize(), (Size{300, 150}));

        Rect ink = support::inkBounds(*picture);
        EXPECT_EQ(thirdOf(ink.minX(), ink.maxX(), 300), p.horizontal) << ink.minX() << ".." << ink.maxX();
        // Rows count from the top of the picture, so the first third in y is the top, matching
        // vertical 0.
        EXPECT_EQ(thirdOf(ink.minY(), ink.maxY(), 150), p.vertical) << ink.minY() << ".." << ink.maxY();
    }
}

TEST_F(CCTextTest, BitmapFontTextAlignedLeftOrRightMovesTheBoxToStartOrEndAtItsEdge) {
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE("'" + p.name + "'");
        setProbe("digits", "digits", p.name);
        CCText* text = box("probe", {400, 240}, {100, 40});
        ASSERT_NE(text->getBitmapFontLabel(), nullptr);

        // The box moves by half its width of 100, to 350 or 450, and the label's anchor moves to
        // the same side. Text therefore starts at the left edge or ends at the right one, while y
        // stays at 240.
        const float boxX[] = {350, 400, 450};
        const float anchorX[] = {0, 0.5f, 1};
        EXPECT_EQ(text->getPosition(), (Vec2{boxX[p.horizontal], 240}));
        EXPECT_EQ(text->getBitmapFontLabel()->getAnchorPoint(), (Vec2{anchorX[p.horizontal], 0.5f}));
        EXPECT_EQ(text->getBitmapFontLabel()->getPosition(), (Vec2{0, 0}));

        // "AB" in the tiny font is 14 units wide and sits on the box's vertical centre,
        // whatever the vertical part of the name says.
        Rect drawn = drawnBounds(text);
        // Left text starts at 350, centred text at 400 - 14 / 2 = 393, and right text at 450 - 14
        // = 436.
        const float expectedLeft[] = {350, 393, 436};
        EXPECT_NEAR(drawn.minX(), expectedLeft[p.horizontal], 1);
        EXPECT_NEAR(drawn.size.width, 14, 1);
        EXPECT_NEAR(drawn.midY(), 240, 2);
    }
}

TEST_F(CCTextTest, BitmapFontTextIsScaledByTheFormattingSize) {
    useTree("tables", "FR");
    CCText* text = box("score", {400, 240}, {100, 40});
    ASSERT_NE(text->getBitmapFontLabel(), nullptr);
    EXPECT_EQ(text->getBitmapFontLabel()->getScale(), 2);
    EXPECT_EQ(text->getPosition(), (Vec2{450, 240}));
    // "BA" is 12 units of ink, ending a unit short of the line's right end.
    Rect drawn = drawnBounds(text);
    // Scale 2 doubles both the ink and the gap after it: 12 units become 24, and the line ending
    // at 450 has its last ink at 450 - 2 = 448.
    EXPECT_NEAR(drawn.maxX(), 448, 1);
    EXPECT_NEAR(drawn.size.width, 24, 1);
}

TEST_F(CCTextTest, RefillingShiftsFromTheBoxsOwnPositionNeverAgain) {
    CCText* text = CCText::create();
    text->setPosition({400, 240});
    text->setContentSize({100, 40});
    struct Step {
        const char* dimension;
        Vec2 placedAt;  // where the box's creator puts it first; (0, 0) leaves it
        Vec2 shownAt;
    };
    // Repeated names catch a shift that adds up: a second "LeftTop" must stay at 350, not slide on
    // to 300. After an outside move to (100, 100) the shift counts from there, giving 100 - 50 =
    // 50, and the following refill keeps that.
    for (const Step& step : {
             Step{"LeftTop", {}, {350, 240}},
             Step{"LeftTop", {}, {350, 240}},
             Step{"RightMiddle", {}, {450, 240}},
             Step{"RightMiddle", {}, {450, 240}},
             Step{"CenterMiddle", {}, {400, 240}},
             Step{"LeftBottom", {}, {350, 240}},
             Step{"LeftBottom", {100, 100}, {50, 100}},
             Step{"LeftBottom", {}, {50, 100}},
         }) {
        SCOPED_TRACE(step.dimension);
        if (!(step.placedAt == Vec2{})) text->setPosition(step.placedAt);
        setProbe("digits", "digits", step.dimension);
        text->SetTextWithString("probe");
        EXPECT_EQ(text->getPosition(), step.shownAt);
        EXPECT_EQ(text->getChildrenCount(), 1u);
    }
}

TEST_F(CCTextTest, AFillReplacesTheChildAndAnUnknownIdEmptiesTheBox) {
    CCText* text = box("title", {400, 240}, {200, 100});
    // This entry is left-aligned bitmap text, so it shifts the 200 wide box from 400 to 300. That
    // makes the position check after the unknown id meaningful: emptying the box has to undo the
    // shift.
    text->SetTextWithString("score");
    ASSERT_EQ(text->getChildrenCount(), 1u);
    EXPECT_EQ(text->getChildren()[0], text->getBitmapFontLabel());
    EXPECT_EQ(text->getSystemFontLabel(), nullptr);

    text->SetTextWithString("no such id");
    EXPECT_EQ(text->getChildrenCount(), 0u);
    EXPECT_EQ(text->getBitmapFontLabel(), nullptr);
    EXPECT_EQ(text->getPosition(), (Vec2{400, 240})) << "an empty box stands where it was put";
    EXPECT_TRUE(mMessages.shown().empty());
}

TEST_F(CCTextTest, ImagesComeFromASheetFrameOrAnImageFile) {
    CCText* frame = box("frame", {100, 50}, {40, 40});
    ASSERT_NE(frame->getImageSprite(), nullptr);
    EXPECT_EQ(frame->getImageSprite()->displayFrame(), platform::SpriteFrameCache::shared().getSpriteFrame("green"));
    // The 4 by 4 frame keeps its own size, centred on the box's origin, instead of being stretched
    // to 40 by 40.
    EXPECT_EQ(frame->getImageSprite()->boundingBox(), Rect(-2, -2, 4, 4));
    EXPECT_EQ(frame->getPosition(), (Vec2{100, 50}));

    CCText* file = box("file", {100, 50}, {40, 40});
    ASSERT_NE(file->getImageSprite(), nullptr);
    ASSERT_NE(file->getImageSprite()->getTexture(), nullptr);
    const std::string path = file->getImageSprite()->getTexture()->getPath();
    // Only the end of the path is compared, as its start depends on where the fixtures lie.
    EXPECT_EQ(path.substr(path.size() - std::string("/star.png").size()), "/star.png");
    EXPECT_EQ(file->getChildrenCount(), 1u);

    CCText* lost = box("lostframe", {100, 50}, {40, 40});
    EXPECT_EQ(lost->getImageSprite(), nullptr);
    EXPECT_EQ(lost->getChildrenCount(), 0u);
    EXPECT_TRUE(mMessages.shown().empty());
}

TEST_F(CCTextTest, AFormattingThatCannotDrawTheDataShowsTheIdInAMessageBox) {
    struct Case {
        const char* tree;
        const char* data;  // nullptr: the id's own entry
        const char* formatting;
        const char* id;
    };
    // The cases cover a table entry that mismatches by itself, text data with image formatting,
    // picture data with font formatting, and an id made of printf directives, which has to appear
    // in the message literally.
    for (const Case& c : {
             Case{"tables", nullptr, nullptr, "image"},
             Case{"tables", "hello", "image", "probe"},
             Case{"tables", "picture", "menu", "probe"},
             Case{"malformed", nullptr, nullptr, "%n%s"},
         }) {
        SCOPED_TRACE(c.id);
        yiv::TextCache::sharedTextCache()->reset();
        mMessages.clear();
        useTree(c.tree);
        // Loading here, ahead of the fill, makes the table reports arrive before the second clear.
        // Left to the fill, they would mix with the one message expected from the box.
        yiv::TextCache::sharedTextCache()->CacheTextFromFile();
        if (c.data) setProbe(c.data, c.formatting, "");
        mMessages.clear();  // the malformed table's own reports
        CCText* text = box(c.id, {400, 240}, {100, 40});
        EXPECT_EQ(text->getChildrenCount(), 0u);
        EXPECT_EQ(mMessages.shown(), (std::vector<platform::RecordingMessageBox::Shown>{{c.id, kTitle}}));
    }
}

TEST_F(CCTextTest, AnEntryWithoutFormattingLeavesTheBoxEmptyWithoutAMessage) {
    useTree("malformed");
    yiv::TextCache::sharedTextCache()->CacheTextFromFile();
    mMessages.clear();
    // Two routes lead to an empty box: "lostformat" has an entry whose formatting is null, while
    // "lostdata" has no entry in the cache at all.
    for (const char* id : {"lostformat", "lostdata"}) {
        CCText* text = box(id, {400, 240}, {100, 40});
        EXPECT_EQ(text->getChildrenCount(), 0u) << id;
    }
    EXPECT_TRUE(mMessages.shown().empty());
}

}  // namespace
}  // namespace textbox
