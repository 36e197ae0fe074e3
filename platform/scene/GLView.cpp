/*
 * Maps between the frame's pixels and the design's coordinates, and passes input on to the
 * director's dispatchers. Either size may be set first, since both setters recompute the two
 * scales. The viewport rectangle follows from those scales, and touch and wheel points are
 * converted through it before they are handed on. Keys pass through unchanged.
 */
#include "platform/scene/GLView.h"

#include <algorithm>

#include "platform/scene/Director.h"
#include "platform/scene/KeyDispatcher.h"
#include "platform/scene/TouchDispatcher.h"

namespace platform {

GLView& GLView::shared() {
    static GLView view;
    return view;
}

void GLView::setFrameSize(Size frameSize) {
    mFrameSize = frameSize;
    updateScale();
}

void GLView::setDesignResolutionSize(Size designSize, ResolutionPolicy policy) {
    // The previous design stays in force on refusal, and updateScale never divides by a zero side.
    if (designSize.width <= 0 || designSize.height <= 0) return;
    mDesignSize = designSize;
    mHasDesign = true;
    mPolicy = policy;
    updateScale();
}

void GLView::updateScale() {
    mScaleX = mScaleY = 1;
    // Scales stay 1 until both sizes are usable, so convertToWorld can divide by them.
    if (!mHasDesign || mFrameSize.width <= 0 || mFrameSize.height <= 0) return;
    mScaleX = mFrameSize.width / mDesignSize.width;
    mScaleY = mFrameSize.height / mDesignSize.height;
    // For a 1920 x 1080 frame and a 960 x 640 design the ratios are 2 and 1.6875, so ShowAll uses
    // 1.6875 for both; ExactFit keeps the two.
    if (mPolicy == ResolutionPolicy::ShowAll) mScaleX = mScaleY = std::min(mScaleX, mScaleY);
}

Rect GLView::getViewPortRect() const {
    if (!mHasDesign) return {0, 0, mFrameSize.width, mFrameSize.height};
    const float width = mDesignSize.width * mScaleX;
    const float height = mDesignSize.height * mScaleY;
    // In that ShowAll example the area is 1620 x 1080 at (150, 0), leaving 150 pixels on each
    // side.
    return {(mFrameSize.width - width) / 2, (mFrameSize.height - height) / 2, width, height};
}

Vec2 GLView::convertToWorld(Vec2 viewPoint) const {
    const Rect port = getViewPortRect();
    // Subtracting from the frame height flips y: view point (150, 0) becomes world (0, 640). A
    // point in a border falls outside the design area, so x = 0 gives about -88.9.
    return {(viewPoint.x - port.minX()) / mScaleX, (mFrameSize.height - viewPoint.y - port.minY()) / mScaleY};
}

// Each point is converted once, here, and handed on with its view pixels.
void GLView::handleTouches(void (TouchDispatcher::*phase)(int, Vec2, Vec2), std::span<const int> ids,
                           std::span<const Vec2> viewPoints) {
    TouchDispatcher& touches = Director::shared().getTouchDispatcher();
    // Ids and points are paired by index; the surplus of the longer span is ignored.
    const std::size_t count = std::min(ids.size(), viewPoints.size());
    for (std::size_t i = 0; i < count; ++i) (touches.*phase)(ids[i], viewPoints[i], convertToWorld(viewPoints[i]));
}

void GLView::handleTouchesBegin(std::span<const int> ids, std::span<const Vec2> viewPoints) {
    handleTouches(&TouchDispatcher::touchBegan, ids, viewPoints);
}

void GLView::handleTouchesMove(std::span<const int> ids, std::span<const Vec2> viewPoints) {
    handleTouches(&TouchDispatcher::touchMoved, ids, viewPoints);
}

void GLView::handleTouchesEnd(std::span<const int> ids, std::span<const Vec2> viewPoints) {
    handleTouches(&TouchDispatcher::touchEnded, ids, viewPoints);
}

void GLView::handleTouchesCancel(std::span<const int> ids, std::span<const Vec2> viewPoints) {
    handleTouches(&TouchDispatcher::touchCancelled, ids, viewPoints);
}

void GLView::handleTouchesCancel(int id, Vec2 viewPoint) {
    // The spans point at the parameters, so they are valid only during this call.
    handleTouchesCancel(std::span<const int>(&id, 1), std::span<const Vec2>(&viewPoint, 1));
}

void GLView::handleWheel(Vec2 viewPoint, float notches) {
    Director::shared().getTouchDispatcher().wheelScrolled(convertToWorld(viewPoint), notches);
}

void GLView::handleKeyDown(int keyCode) { Director::shared().getKeyDispatcher().keyDown(keyCode); }

void GLView::handleKeyUp(int keyCode) { Director::shared().getKeyDispatcher().keyUp(keyCode); }

void GLView::reset() {
    mFrameSize = {};
    mDesignSize = {};
    mHasDesign = false;
    mPolicy = ResolutionPolicy::ShowAll;
    mScaleX = mScaleY = 1;
}

}  // namespace platform
