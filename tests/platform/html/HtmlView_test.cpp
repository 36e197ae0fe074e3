#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/html/HtmlView.h"
#include "platform/io/FileUtils.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessTest.h"
#include "support/RecordingRenderer.h"

namespace {

using namespace platform;
using Draw = RecordingRenderer::Draw;

// The view's rectangle in world units; the GL view shows the world 1:1, so its view pixels
// are the same with y flipped against the 480 rows.
const Rect kRect(100, 40, 300, 200);

Rect bounds(const Draw& draw) {
    float minX = draw.vertices[0].x, maxX = minX, minY = draw.vertices[0].y, maxY = minY;
    for (const Vertex& v : draw.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool colored(const Draw& draw, Color4B color) { return !draw.vertices.empty() && draw.vertices[0].color == color; }

// A running scene holding an HTML view over the fixture pages (tests/fixtures/html), with
// the SDL fonts and pictures, a recording renderer and the log recorded.
class HtmlViewTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/html");
        FileUtils::shared().setPopupNotify(false);
        Director::shared().setRenderer(&mRenderer);
        Scene* scene = Scene::create();
        mView = HtmlView::create(kRect, 16);
        scene->addChild(mView);
        Director::shared().runWithScene(scene);
        stepFrames(1);
    }

    void TearDown() override {
        TextureCache::shared().removeAllTextures();
        HeadlessTest::TearDown();
    }

    // The draws of one frame.
    const std::vector<Draw>& frame() {
        stepFrames(1);
        return mRenderer.draws();
    }

    std::vector<Draw> textDraws() {
        std::vector<Draw> texts;
        for (const Draw& draw : frame())
            if (draw.texture && !draw.texture->getPath().size()) texts.push_back(draw);
        return texts;
    }

    // A point of a world rectangle's centre in the view's own coordinates (origin top left).
    static Vec2 inView(const Rect& world) {
        return {world.midX() - kRect.minX(), kRect.maxY() - world.midY()};
    }
    // The same point in view pixels of the window.
    static Vec2 inWindow(Vec2 world) { return {world.x, 480 - world.y}; }

    SdlPlatform mSdl;
    RecordingRenderer mRenderer;
    RecordingLogSink mLog;
    HtmlView* mView = nullptr;
};

TEST_F(HtmlViewTest, DrawsAPageOfHeadingParagraphsListPictureAndLinksInsideItsRectangle) {
    ASSERT_TRUE(mView->loadPage("page.html"));
    const std::vector<Draw> draws = frame();
    ASSERT_FALSE(draws.empty());
    for (const Draw& draw : draws) {
        ASSERT_TRUE(draw.clip.has_value());
        EXPECT_TRUE(kRect.containsPoint(draw.clip->origin) && draw.clip->size.width <= kRect.size.width &&
                    draw.clip->size.height <= kRect.size.height)
            << "every draw is clipped to the view";
    }

    // The body's background starts at the view's top left; the heading is the first and
    // highest text, four units of padding under the view's top.
    auto background = std::find_if(draws.begin(), draws.end(), [](const Draw& d) {
        return !d.texture && colored(d, {0x10, 0x20, 0x30, 255});
    });
    ASSERT_NE(background, draws.end());
    EXPECT_EQ(bounds(*background).minX(), kRect.minX());
    EXPECT_EQ(bounds(*background).maxY(), kRect.maxY());
    std::vector<Draw> texts = textDraws();
    ASSERT_GE(texts.size(), 8u);
    EXPECT_TRUE(colored(texts.front(), {0xc0, 0, 0, 255})) << "the heading comes first, in its colour";
    EXPECT_EQ(bounds(texts.front()).minX(), kRect.minX() + 4);
    EXPECT_NEAR(bounds(texts.front()).maxY(), kRect.maxY() - 4, 4);
    for (const Draw& text : texts) EXPECT_LE(bounds(text).maxY(), bounds(texts.front()).maxY());

    // Two list items, each with its bullet: a disc in the items' colour, left of the text.
    const Color4B green{0, 0xa0, 0, 255};
    const auto bullets = std::count_if(draws.begin(), draws.end(),
                                       [&](const Draw& d) { return !d.texture && colored(d, green); });
    EXPECT_EQ(bullets, 2);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const Draw& d) { return colored(d, green); }), 2);

    // The picture, from the texture cache at its own size.
    Texture* picture = TextureCache::shared().getTexture("picture.png");
    ASSERT_NE(picture, nullptr);
    auto pictureDraw = std::find_if(draws.begin(), draws.end(), [&](const Draw& d) { return d.texture == picture; });
    ASSERT_NE(pictureDraw, draws.end());
    EXPECT_EQ(bounds(*pictureDraw).size, (Size{8, 6}));

    // Two links, underlined, each answering a tap with its resolved address.
    const Color4B blue{0x40, 0x40, 0xff, 255};
    std::vector<Draw> links;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(links), [&](const Draw& d) { return colored(d, blue); });
    ASSERT_EQ(links.size(), 4u) << "two words each";
    EXPECT_GE(std::count_if(draws.begin(), draws.end(), [&](const Draw& d) { return !d.texture && colored(d, blue); }), 2);
    EXPECT_EQ(mView->linkAt(inView(bounds(links[0]))), "other.html");
    EXPECT_EQ(mView->linkAt(inView(bounds(links[3]))), "https://example.org/");
    EXPECT_EQ(mView->linkAt(inView(bounds(texts.front()))), "");
}

TEST_F(HtmlViewTest, APageManyWindowsLongFillsOnlyWhatTheViewShows) {
    // The body's background is 20000 units tall: handed over whole, it would be a rectangle
    // far past the window, which a renderer may refuse.
    ASSERT_TRUE(mView->loadPage("long.html"));
    const std::vector<Draw> draws = frame();
    auto background = std::find_if(draws.begin(), draws.end(), [](const Draw& d) {
        return !d.texture && colored(d, {0x10, 0x20, 0x30, 255});
    });
    ASSERT_NE(background, draws.end());
    const Rect filled = bounds(*background);
    EXPECT_GE(filled.minY(), kRect.minY() - 1);
    EXPECT_LE(filled.maxY(), kRect.maxY() + 1);
    EXPECT_LE(filled.minY(), kRect.minY());
    EXPECT_GE(filled.maxY(), kRect.maxY()) << "the whole view is filled";
}

TEST_F(HtmlViewTest, BadPagesAndPicturesFromOutsideTheAssetsGiveALineAndAViewThatStillDraws) {
    struct Case {
        const char* name;
        std::string html;  // loaded as text when the name is empty
        bool loads;
        const char* line;
    };
    const std::string huge = "<p>" + std::string(HtmlView::kMaxPageBytes, 'x') + "</p>";
    std::string deep;
    for (std::size_t i = 0; i <= HtmlView::kMaxPageTags; ++i) deep += "<b>";
    const Case cases[] = {
        {"empty.html", "", true, "The page empty.html is empty"},
        {"missing.html", "", false, "The page missing.html cannot be read"},
        {"unclosed.html", "", true, nullptr},
        {"", huge, false, "The page given as text is too large to show: 262151 bytes and 1 tags, at most 262144 and 4000"},
        {"", deep, false, "The page given as text is too large to show: 12003 bytes and 4001 tags, at most 262144 and 4000"},
        {"", "<p><img src=\"/etc/hostname\">Outside</p>", true, "Picture /etc/hostname is not in the assets; not shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name[0] ? c.name : "text of " + std::to_string(c.html.size()) + " bytes");
        mLog.clear();
        EXPECT_EQ(c.name[0] ? mView->loadPage(c.name) : mView->loadHtml(c.html, ""), c.loads);
        if (c.line) {
            EXPECT_TRUE(mLog.contains(c.line));
        }
        const std::size_t texts = textDraws().size();
        if (!c.loads) {
            EXPECT_GT(texts, 0u) << "a notice shows instead";
        }
        if (c.name == std::string("unclosed.html")) {
            EXPECT_GE(texts, 5u) << "what was written still shows";
        }
        EXPECT_EQ(mRenderer.clipDepth(), 0u);
    }
}

TEST_F(HtmlViewTest, DragWheelAndTapScrollAndFollowLinksOnlyInsideTheView) {
    std::string tall;
    for (int i = 0; i < 40; ++i) tall += "<p>Paragraph " + std::to_string(i) + "</p>";
    tall += "<p><a href=\"next.html\">Next</a></p>";
    ASSERT_TRUE(mView->loadHtml(tall, "help/"));
    ASSERT_GT(mView->getMaxScrollOffset(), 500);
    std::vector<std::string> opened;
    mView->setLinkHandler([&](const std::string& address) { opened.push_back(address); });

    // A finger dragged 50 pixels up the view shows 50 units further down the page; one
    // outside the view moves nothing.
    const Vec2 inside = inWindow({kRect.midX(), kRect.midY()});
    touchDown(inside);
    touchMove({inside.x, inside.y - 20});
    touchMove({inside.x, inside.y - 50});
    touchUp({inside.x, inside.y - 50});
    EXPECT_FLOAT_EQ(mView->getScrollOffset(), 50);
    const Vec2 outside = inWindow({kRect.minX() - 10, kRect.midY()});
    touchDown(outside);
    touchMove({outside.x, outside.y - 50});
    touchUp({outside.x, outside.y - 50});
    EXPECT_FLOAT_EQ(mView->getScrollOffset(), 50);

    // The wheel: one notch towards the user scrolls three lines down; over the window
    // elsewhere nothing; far past either end the offset stops at the page's limits.
    GLView::shared().handleWheel(inside, -1);
    EXPECT_FLOAT_EQ(mView->getScrollOffset(), 50 + 3 * 16 * 1.2f);
    GLView::shared().handleWheel(outside, -1);
    EXPECT_FLOAT_EQ(mView->getScrollOffset(), 50 + 3 * 16 * 1.2f);
    GLView::shared().handleWheel(inside, -1000);
    EXPECT_FLOAT_EQ(mView->getScrollOffset(), mView->getMaxScrollOffset());

    // At the bottom the link shows; a tap on it (no drag) hands on its address, under
    // the page's folder.
    std::vector<Draw> texts = textDraws();
    ASSERT_FALSE(texts.empty());
    const Rect last = bounds(texts.back());
    tap(inWindow({last.midX(), last.midY()}));
    EXPECT_EQ(opened, (std::vector<std::string>{"help/next.html"}));
    GLView::shared().handleWheel(inside, 1000);
    EXPECT_FLOAT_EQ(mView->getScrollOffset(), 0);
}

}  // namespace
