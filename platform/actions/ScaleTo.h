#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

// Scales the target from its scales at the start to the given ones.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    ScaleTo(float scaleX, float scaleY) : mEndX(scaleX), mEndY(scaleY) {}

    float mStartX = 1;
    float mStartY = 1;
    float mEndX;
    float mEndY;
};

}  // namespace platform
