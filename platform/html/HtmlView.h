#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Layer.h"

namespace platform {

class HtmlPage;

// An HTML page drawn inside a rectangle of the world (its node's position and content
// size), clipped to it, scrolled vertically. The page is parsed, laid out and drawn by
// litehtml through the platform's fonts, pictures and renderer; one CSS pixel is one world
// unit, and the text's default size is given at creation. A page loaded here is laid out
// at once, so a load that returns is ready to draw. A page that cannot be read, or is
// larger than kMaxPageBytes or kMaxPageTags, is not loaded: a one-line notice shows in its
// place and the reason goes to the log. The offset stays between the page's top and the
// last view of its bottom. A touch that begins inside the view is the view's: a drag
// scrolls the page, a tap on a link hands the link's resolved address (an asset name under
// the page's folder, or an address with a scheme) to the link handler. The mouse wheel
// over the view scrolls it too.
class HtmlView : public Layer {
public:
    using LinkHandler = std::function<void(const std::string& address)>;

    // Before the buttons, so a touch inside the view is never a button's.
    static constexpr int kTouchPriority = -100;
    // How far a touch moves before it drags instead of tapping.
    static constexpr float kDragDistance = 8;
    static constexpr std::size_t kMaxPageBytes = 256 * 1024;
    static constexpr std::size_t kMaxPageTags = 4000;

    // Autoreleased.
    static HtmlView* create(const Rect& worldRect, float defaultFontSize);
    ~HtmlView() override;

    // Reads the page from an asset file; false when it cannot be shown (the notice shows).
    bool loadPage(const std::string& path);
    // The page from its text, with relative addresses under `folder`; false when it is too
    // large.
    bool loadHtml(const std::string& html, const std::string& folder);
    const std::string& getPagePath() const { return mPath; }

    // Moves and resizes the view; a new width lays the page out again.
    void setRect(const Rect& worldRect);
    Rect getRect() const;

    float getScrollOffset() const { return mScroll; }
    // The largest offset: the page's height less the view's, or 0.
    float getMaxScrollOffset() const;
    float getPageHeight() const { return static_cast<float>(mPageHeight); }
    // Scrolls by `distance` (down for a positive one), within the limits.
    void scrollBy(float distance);
    void setLinkHandler(LinkHandler handler) { mLinkHandler = std::move(handler); }
    // The link at a point of the view (view coordinates, origin top left), resolved; empty
    // when none is there.
    std::string linkAt(Vec2 viewPoint);
    // How many text textures the page keeps (they go with it).
    std::size_t getTextTextureCount() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    bool wheelScrolled(Vec2 worldPoint, float notches) override;
    void onExit() override;

private:
    HtmlView(float defaultFontSize);
    bool show(const std::string& html, const std::string& folder);
    void showNotice(const std::string& text);
    void layout();
    bool contains(Vec2 worldPoint) const;

    float mDefaultFontSize;
    std::unique_ptr<HtmlPage> mPage;
    std::string mPath;
    int mPageHeight = 0;
    int mLaidOutWidth = -1;
    float mScroll = 0;
    LinkHandler mLinkHandler;
    RefPtr<Touch> mTouch;
    bool mDragging = false;
};

}  // namespace platform
