#pragma once

#include "platform/actions/ActionInterval.h"

// Jitters its target every frame by up to the strength (pixels) on each axis around the
// origin of the parent, and puts it back at the origin when it stops. The target must
// stand at (0, 0) of its parent.
class CShake : public platform::ActionInterval {
public:
    // Autoreleased, like every action; nullptr when the duration is refused.
    static CShake* actionWithDuration(float duration, float strength);
    static CShake* actionWithDuration(float duration, float strengthX, float strengthY);

    bool initWithDuration(float duration, float strengthX, float strengthY);

    void startWithTarget(platform::Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    CShake() = default;

private:
    float mBaseX = 0;
    float mBaseY = 0;
    float mStrengthX = 0;
    float mStrengthY = 0;
};
