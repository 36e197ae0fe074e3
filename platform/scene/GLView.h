#pragma once

#include <span>

#include "platform/base/Geometry.h"

namespace platform {

class TouchDispatcher;

// The drawing surface: its frame size in pixels and, when set, the design resolution the
// game is laid out in. Input arrives here: touches in view pixels (origin top left) go on to
// the touch dispatcher with their world points, and handset keys (Android key codes) to the
// key dispatcher.
class GLView {
public:
    // How the design area fills the frame. ShowAll shows it whole, scaled uniformly by the
    // smaller of the frame/design ratios and centred, with borders where the aspects
    // differ. ExactFit stretches it over the whole frame, each axis by its own ratio.
    enum class ResolutionPolicy { ShowAll, ExactFit };

    static GLView& shared();

    void setFrameSize(Size frameSize);
    Size getFrameSize() const { return mFrameSize; }
    // A size with a zero side is refused.
    void setDesignResolutionSize(Size designSize, ResolutionPolicy policy = ResolutionPolicy::ShowAll);
    bool hasDesignResolution() const { return mHasDesign; }
    // The design resolution, or the frame size when there is none.
    Size getDesignResolutionSize() const { return mHasDesign ? mDesignSize : mFrameSize; }

    float getScaleX() const { return mScaleX; }
    float getScaleY() const { return mScaleY; }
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

    // Mouse-wheel notches at a point in view pixels, positive away from the user.
    void handleWheel(Vec2 viewPoint, float notches);

    void handleKeyDown(int keyCode);
    void handleKeyUp(int keyCode);

    // No frame size and no design resolution, as in a new process.
    void reset();

private:
    void updateScale();
    void handleTouches(void (TouchDispatcher::*phase)(int, Vec2, Vec2), std::span<const int> ids,
                       std::span<const Vec2> viewPoints);

    Size mFrameSize;
    Size mDesignSize;
    bool mHasDesign = false;
    ResolutionPolicy mPolicy = ResolutionPolicy::ShowAll;
    float mScaleX = 1;
    float mScaleY = 1;
};

}  // namespace platform
