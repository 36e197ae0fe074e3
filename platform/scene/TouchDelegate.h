#pragma once

#include "platform/base/Geometry.h"

namespace platform {

class Touch;

// Receives touches one at a time from the touch dispatcher. Answering true from
// touchBegan claims the touch: only claimers hear how it moves, ends or is cancelled. The
// mouse wheel comes the same road: the first delegate that answers true has taken it.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch* touch) = 0;
    virtual void touchEnded(Touch* touch) = 0;
    virtual void touchCancelled(Touch* touch) = 0;
    // Wheel notches over a world point, positive away from the user (towards the top of a
    // page). Nobody takes them unless it says so.
    virtual bool wheelScrolled(Vec2, float) { return false; }
};

}  // namespace platform
