#pragma once

namespace platform {

// The events a control sends to its targets, as bits of a mask.
struct ControlEvent {
    static constexpr unsigned int TouchDown = 1u << 0;
    static constexpr unsigned int TouchDragInside = 1u << 1;
    static constexpr unsigned int TouchDragOutside = 1u << 2;
    static constexpr unsigned int TouchDragEnter = 1u << 3;
    static constexpr unsigned int TouchDragExit = 1u << 4;
    static constexpr unsigned int TouchUpInside = 1u << 5;
    static constexpr unsigned int TouchUpOutside = 1u << 6;
    static constexpr unsigned int TouchCancel = 1u << 7;
    static constexpr unsigned int ValueChanged = 1u << 8;
    static constexpr unsigned int Count = 9;
};

}  // namespace platform
