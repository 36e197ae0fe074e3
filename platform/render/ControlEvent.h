#pragma once

namespace platform {

// The events a control sends to its targets, as bits of a mask.
enum ControlEvent : unsigned int {
    kControlEventTouchDown = 1u << 0,
    kControlEventTouchDragInside = 1u << 1,
    kControlEventTouchDragOutside = 1u << 2,
    kControlEventTouchDragEnter = 1u << 3,
    kControlEventTouchDragExit = 1u << 4,
    kControlEventTouchUpInside = 1u << 5,
    kControlEventTouchUpOutside = 1u << 6,
    kControlEventTouchCancel = 1u << 7,
    kControlEventValueChanged = 1u << 8,
};

constexpr unsigned int kControlEventCount = 9;

}  // namespace platform
