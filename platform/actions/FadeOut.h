#pragma once

#include <cstdint>

#include "platform/actions/ActionInterval.h"

namespace platform {

// Fades the target from the opacity it has at the start down to fully transparent.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    FadeOut() = default;

    std::uint8_t mStart = 255;
};

}  // namespace platform
