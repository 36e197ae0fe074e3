#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

namespace platform {

// Moves the target in a straight line from where it stands at the start to `position`.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, Vec2 position);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    explicit MoveTo(Vec2 position) : mEnd(position) {}

    Vec2 mStart;
    Vec2 mEnd;
};

}  // namespace platform
