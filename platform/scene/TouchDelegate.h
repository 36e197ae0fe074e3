#pragma once

namespace platform {

class Touch;

// Receives touches one at a time from the touch dispatcher. Answering true from
// touchBegan claims the touch: only claimers hear how it moves, ends or is cancelled.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch* touch) = 0;
    virtual void touchEnded(Touch* touch) = 0;
    virtual void touchCancelled(Touch* touch) = 0;
};

}  // namespace platform
