#pragma once

#include "YIVExtensions/YIVCommon/HandSet/TabType.h"

namespace platform {
class ControlButton;
class Dictionary;
}  // namespace platform

// Key-driven focus over a screen's node registry. The buttons are the registry's control
// buttons that carry a TabIndex; walks go in registry order. At most one of them has the
// focus (hovered), shown by its highlighted state and a pulse under action tag 100. While
// mEnabled is false every operation does nothing and returns false or nullptr.
class HandSet {
public:
    static constexpr int kHoverActionTag = 100;

    static bool mEnabled;

    // The focus visual alone, without touching the record's hovered flag.
    static void SetHoverOn(platform::ControlButton* button);
    static void RemoveHover(platform::ControlButton* button);
    // Moves the focus from `previous` (may be null) to `button`; a move onto the focused
    // button itself keeps its focus.
    static void SetHoverOn(platform::ControlButton* button, platform::ControlButton* previous);
    // Clears the registry's focus, then focuses the first button whose record has `name`.
    static void SetHoverOn(platform::Dictionary* registry, const char* name);
    static void ResetHover(platform::Dictionary* registry);

    static platform::ControlButton* FindHoverObject(platform::Dictionary* registry);
    // The first button whose own number is `id`.
    static platform::ControlButton* FindObjectWithTab(platform::Dictionary* registry, int id);

    // One focus step in a direction (kTabUp to kTabRight), over hidden and disabled buttons.
    // True when the focus moved or had nowhere to go; false, with a log line, when there
    // is no focus or a number names no button.
    static bool SetHighLightOn(platform::Dictionary* registry, TabType direction);
    // Sends the focused button its touch-up-inside event, as a tap would; refused with a log
    // line when there is none or it is hidden or disabled.
    static void SetClickOnHoveredButton(platform::Dictionary* registry);
};
