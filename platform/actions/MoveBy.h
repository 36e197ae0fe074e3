#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

namespace platform {

// Moves the target by `delta` from where it stands at the start.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    MoveBy* reverse() const override;  // the move by -delta

private:
    explicit MoveBy(Vec2 delta) : mDelta(delta) {}

    Vec2 mDelta;
    Vec2 mStart;
};

}  // namespace platform
