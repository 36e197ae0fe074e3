#pragma once

#include <span>

#include "platform/base/Geometry.h"

namespace platform {

// The drawing surface: its frame size in pixels and, when set, the design resolution the
// game is laid out in. The design area is shown whole: it is scaled uniformly by the
// smaller of the frame/design ratios and centred, with borders where the aspects differ.
// Touches arrive here in view pixels (origin top left) and go on to the touch dispatcher.
class GLView {
public:
    static GLView& shared();

    void setFrameSize(Size frameSize);
    Size getFrameSize() const { return mFrameSize; }
    // A size with a zero side is refused.
    void setDesignResolutionSize(Size designSize);
    bool hasDesignResolution() const { return mHasDesign; }
    // The design resolution, or the frame size when there is none.
    Size getDesignResolutionSize() const { return mHasDesign ? mDesignSize : mFrameSize; }

    float getScaleX() const { return mScale; }
    float getScaleY() const { return mScale; }
    // The rectangle of the frame (in pixels, origin bottom left) the design area fills.
    Rect getViewPortRect() const;

    // View pixels, origin top left, to world coordinates, origin bottom left.
    Vec2 convertToWorld(Vec2 viewPoint) const;

    void handleTouchesBegin(std::span<const int> ids, std::span<const Vec2> viewPoints);
    void handleTouchesMove(std::span<const int> ids, std::span<const Vec2> viewPoints);
    void handleTouchesEnd(std::span<const int> ids, std::span<const Vec2> viewPoints);
    void handleTouchesCancel(std::span<const int> ids, std::span<const Vec2> viewPoints);
    // One touch cancelled, as the screen flow does to end a touch on a covered screen.
    void handleTouchesCancel(int id, Vec2 viewPoint);

    // No frame size and no design resolution, as in a new process.
    void reset();

private:
    void updateScale();

    Size mFrameSize;
    Size mDesignSize;
    bool mHasDesign = false;
    float mScale = 1;
};

}  // namespace platform
