#pragma once

#include "platform/base/RefPtr.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Touch.h"

namespace platform {

// A window of view size onto a larger container node. The container sits at the content
// offset (its anchor is set to (0, 0)) and is drawn clipped to the view rectangle; what is
// clipped away takes no touches either. Dragging a touch that begins inside the view moves
// it along the scroll direction. Setting, dragging or resizing the view keeps the offset
// within its limits, so the container never leaves a gap it could cover; a container
// smaller than the view keeps its top left at the view's top left.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // Behind buttons, so a button inside the view still gets its taps.
    static constexpr int kTouchPriority = 0;
    // How long an animated offset change takes.
    static constexpr float kAnimationDuration = 0.15f;
    static constexpr int kAnimationTag = 7001;  // the glide's action tag on the container

    // Autoreleased. The container is the scrolled node itself; null makes an empty one.
    static ScrollView* create(Size viewSize, Node* container = nullptr);

    void setViewSize(Size size);
    Size getViewSize() const { return mViewSize; }
    Node* getContainer() const { return mContainer.get(); }
    void setDirection(Direction direction);
    Direction getDirection() const { return mDirection; }

    // Moves the container, clamped to the limits; animated, it glides there.
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset() const;
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    // Whether a point in world coordinates lies inside the view rectangle.
    bool viewContains(Vec2 worldPoint) const;

    // Drops a drag in progress: the touch dispatcher forgets a leaving layer's touches.
    void onExit() override;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

protected:
    ScrollView(Size viewSize, Node* container);

private:
    Vec2 clamp(Vec2 offset) const;

    Size mViewSize;
    RefPtr<Node> mContainer;
    Direction mDirection = Direction::Both;
    RefPtr<Touch> mTouch;  // the dragging touch
};

}  // namespace platform
