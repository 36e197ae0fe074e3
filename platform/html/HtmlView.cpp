/*
 * Loads a page from a file or from text, lays it out for the view's width and shows a window of it
 * at a scroll offset. Both ways of loading pass through the same size limits, and a refusal swaps
 * in a small notice page built the same way. Layout is redone only when the width differs from the
 * last one used, and scrolling is clamped to the page's height. One touch at a time is followed,
 * ending as either a drag or a tap.
 */
#include "platform/html/HtmlView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/html/HtmlPage.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Touch.h"
#include "platform/widgets/ShownOnScreen.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "HtmlView";

// Elements a page opens, counted as "<" before a letter: litehtml's walks recurse once per
// level of nesting, so a page's depth is bounded through its count of tags.
std::size_t tagCount(const std::string& html) {
    // Closing tags are not counted, as "/" is no letter: "<p><b>x</b></p>" gives 2.
    std::size_t tags = 0;
    for (std::size_t i = 0; i + 1 < html.size(); ++i)
        if (html[i] == '<' && std::isalpha(static_cast<unsigned char>(html[i + 1]))) ++tags;
    return tags;
}

// A path without "/" gives an empty folder, since npos + 1 wraps to 0; "help/a.html" gives
// "help/".
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

}  // namespace

HtmlView* HtmlView::create(const Rect& worldRect, float defaultFontSize) {
    auto* view = new HtmlView(defaultFontSize);
    view->setRect(worldRect);
    view->autorelease();
    return view;
}

HtmlView::HtmlView(float defaultFontSize) : mDefaultFontSize(defaultFontSize) {
    setAnchorPoint({0, 0});
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

// Defined here because the unique_ptr needs the complete HtmlPage to delete it, and the header
// only declares that class.
HtmlView::~HtmlView() = default;

bool HtmlView::loadPage(const std::string& path) {
    // Set before reading, so the path names the requested page even when the load fails.
    mPath = path;
    FileUtils& files = FileUtils::shared();
    std::vector<unsigned char> bytes;
    if (!files.isFileExist(path) || !files.getFileData(path, bytes)) {
        Log::debug(kLogTag, "The page %s cannot be read", path.c_str());
        showNotice("The page " + path + " cannot be read.");
        return false;
    }
    if (bytes.empty()) Log::debug(kLogTag, "The page %s is empty", path.c_str());
    return show(std::string(bytes.begin(), bytes.end()), folderOf(path));
}

bool HtmlView::loadHtml(const std::string& html, const std::string& folder) {
    mPath.clear();
    return show(html, folder);
}

bool HtmlView::show(const std::string& html, const std::string& folder) {
    const std::size_t tags = tagCount(html);
    if (html.size() > kMaxPageBytes || tags > kMaxPageTags) {
        const std::string name = mPath.empty() ? "given as text" : mPath;
        Log::debug(kLogTag, "The page %s is too large to show: %zu bytes and %zu tags, at most %zu and %zu",
                   name.c_str(), html.size(), tags, kMaxPageBytes, kMaxPageTags);
        showNotice("The page " + name + " is too large to show.");
        return false;
    }
    // Text with a NUL in it ends there, as it would in a C string.
    mPage = std::make_unique<HtmlPage>(html.c_str(), folder, mDefaultFontSize);
    // No real width equals -1, so the new page is laid out even if the view kept its size.
    mLaidOutWidth = -1;
    mScroll = 0;
    layout();
    return true;
}

void HtmlView::showNotice(const std::string& text) {
    std::string escaped;
    // Escaping keeps a path containing "<" or "&" from being read as markup.
    for (char c : text) escaped += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    mPage = std::make_unique<HtmlPage>("<p>" + escaped + "</p>", std::string(), mDefaultFontSize);
    mLaidOutWidth = -1;
    mScroll = 0;
    layout();
}

void HtmlView::layout() {
    const Size size = getContentSize();
    const int width = static_cast<int>(size.width);
    if (!mPage || width == mLaidOutWidth) return;
    mLaidOutWidth = width;
    mPageHeight = mPage->layout(width, static_cast<int>(size.height));
    scrollBy(0);
}

void HtmlView::setRect(const Rect& worldRect) {
    setPosition(worldRect.origin);
    setContentSize(worldRect.size);
    layout();
    // A change of height alone makes layout() return early, so the offset is clamped again here:
    // on a 1000-unit page at offset 700, growing the view from 300 to 400 brings it to 600.
    scrollBy(0);
}

Rect HtmlView::getRect() const { return Rect(getPosition().x, getPosition().y, getContentSize().width, getContentSize().height); }

float HtmlView::getMaxScrollOffset() const {
    // A page shorter than the view gives 0, which also keeps the clamp's upper bound from falling
    // below its lower one.
    return std::max(0.0f, static_cast<float>(mPageHeight) - getContentSize().height);
}

void HtmlView::scrollBy(float distance) { mScroll = std::clamp(mScroll + distance, 0.0f, getMaxScrollOffset()); }

std::string HtmlView::linkAt(Vec2 viewPoint) {
    if (!mPage) return {};
    return mPage->linkAt(static_cast<int>(viewPoint.x), static_cast<int>(viewPoint.y + mScroll));
}

std::size_t HtmlView::getTextTextureCount() const { return mPage ? mPage->textTextureCount() : 0; }

void HtmlView::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!mPage) return;
    const Size size = getContentSize();
    renderer.pushClip(nodeToWorld.apply(Rect(0, 0, size.width, size.height)));
    mPage->draw(renderer, nodeToWorld, size.width, size.height, mScroll);
    renderer.popClip();
}

bool HtmlView::contains(Vec2 worldPoint) const {
    if (!isShownOnScreen(*this)) return false;
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x < size.width && local.y < size.height;
}

bool HtmlView::touchBegan(Touch* touch) {
    // A second finger is refused while the first is held.
    if (mTouch || !touch || !contains(touch->getLocation())) return false;
    mTouch = touch;
    mDragging = false;
    return true;
}

void HtmlView::touchMoved(Touch* touch) {
    if (!touch || touch != mTouch.get()) return;
    const Vec2 moved = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getStartLocation());
    // Movement under the threshold scrolls nothing, but the first drag step is measured from the
    // start point, so none is lost: moves of 5 and then 4 units upward scroll by 9 at once.
    if (!mDragging && std::hypot(moved.x, moved.y) < kDragDistance) return;
    // Once dragging, the page follows the finger: up the screen shows what is further down.
    const Vec2 step = convertToNodeSpace(touch->getLocation()) -
                      convertToNodeSpace(mDragging ? touch->getPreviousLocation() : touch->getStartLocation());
    mDragging = true;
    scrollBy(step.y);
}

void HtmlView::touchEnded(Touch* touch) {
    if (!touch || touch != mTouch.get()) return;
    mTouch = nullptr;
    if (mDragging) return;
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    // Node space has y running up from the bottom, links are looked up from the top: in a view 300
    // high, y 290 becomes 10.
    const std::string link = linkAt({local.x, getContentSize().height - local.y});
    if (!link.empty() && mLinkHandler) mLinkHandler(link);
}

void HtmlView::touchCancelled(Touch* touch) {
    // No link is followed, and the offset reached by dragging is kept.
    if (touch == mTouch.get()) mTouch = nullptr;
}

// Positive notches go towards the page's top: with 16-unit text, one notch changes the offset by
// -57.6. The event counts as handled even when the offset is already at its limit.
bool HtmlView::wheelScrolled(Vec2 worldPoint, float notches) {
    if (!contains(worldPoint)) return false;
    // Three lines of the default text for each notch, as desktop browsers scroll.
    scrollBy(-notches * 3 * mDefaultFontSize * 1.2f);
    return true;
}

void HtmlView::onExit() {
    // Later events of a touch held when the view leaves the scene no longer match and are ignored.
    mTouch = nullptr;
    Layer::onExit();
}

}  // namespace platform
