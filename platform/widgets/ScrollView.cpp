/*
 * Moves a container behind a clipped window, by dragging or by a set offset. Resizing, dragging
 * and direct calls all end in setContentOffset(), which clamps the offset and replaces a running
 * glide. mTouch is the one touch that drags; a second is refused until it ends or is cancelled.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>

#include "platform/actions/MoveTo.h"
#include "platform/scene/Renderer.h"
#include "platform/widgets/ShownOnScreen.h"

namespace platform {

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return autoreleased(new ScrollView(viewSize, container ? container : Node::create()));
}

ScrollView::ScrollView(Size viewSize, Node* container) : mContainer(container) {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // mContainer already holds a reference here, so leaving the old parent does not free the
    // container.
    if (container->getParent()) container->removeFromParentAndCleanup(false);
    container->setAnchorPoint(Vec2{0, 0});
    container->setPosition(Vec2{0, 0});
    addChild(container);
    setViewSize(viewSize);
}

void ScrollView::setViewSize(Size size) {
    mViewSize = size;
    setContentSize(size);
    setContentOffset(getContentOffset());
}

void ScrollView::setDirection(Direction direction) { mDirection = direction; }

// A view of 100 x 200 over content of 300 x 500 gives limits from (-200, -300) to (0, 0). With
// content of 60 x 50 both limits are (0, 150), which pins it to the top left. The lower limit
// never exceeds the upper, as std::clamp requires.
Vec2 ScrollView::minOffset() const {
    Size content = mContainer->boundingBox().size;
    return {std::min(mViewSize.width - content.width, 0.f), mViewSize.height - content.height};
}

Vec2 ScrollView::maxOffset() const {
    Size content = mContainer->boundingBox().size;
    return {0, std::max(mViewSize.height - content.height, 0.f)};
}

Vec2 ScrollView::clamp(Vec2 offset) const {
    Vec2 low = minOffset(), high = maxOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    Vec2 target = clamp(offset);
    // Stopped in both cases, or an earlier glide would go on pulling the container to its old
    // target.
    mContainer->stopActionByTag(kAnimationTag);
    if (!animated) {
        mContainer->setPosition(target);
        return;
    }
    MoveTo* glide = MoveTo::create(kAnimationDuration, target);
    glide->setTag(kAnimationTag);
    mContainer->runAction(glide);
}

Vec2 ScrollView::getContentOffset() const { return mContainer->getPosition(); }

bool ScrollView::viewContains(Vec2 worldPoint) const {
    return Rect(0, 0, mViewSize.width, mViewSize.height).containsPoint(convertToNodeSpace(worldPoint));
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Returning before pushClip() keeps pushes and pops paired.
    if (!isVisible()) return;
    AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
    renderer.pushClip(toWorld.apply(Rect(0, 0, mViewSize.width, mViewSize.height)));
    Layer::visit(renderer, parentToWorld);
    renderer.popClip();
}

bool ScrollView::touchBegan(Touch* touch) {
    if (mTouch || !touch || !isShownAt(*this, touch->getLocation())) return false;
    mTouch = touch;
    mContainer->stopActionByTag(kAnimationTag);
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (!touch || touch != mTouch.get()) return;
    // Both points are converted, so in a view drawn at double scale a finger movement of 20
    // scrolls by 10.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (mDirection == Direction::Vertical) delta.x = 0;
    if (mDirection == Direction::Horizontal) delta.y = 0;
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::touchEnded(Touch* touch) {
    if (touch == mTouch.get()) mTouch = nullptr;
}

void ScrollView::touchCancelled(Touch* touch) {
    // A null touch drops whichever drag is in progress.
    if (!touch || touch == mTouch.get()) mTouch = nullptr;
}

void ScrollView::onExit() {
    mTouch = nullptr;
    Layer::onExit();
}

}  // namespace platform
