#pragma once

#include "platform/base/Geometry.h"

namespace headless {

// One input as the window hands it to the game: a finger going down or coming up at a
// point (window pixels, origin top left), or a key (an Android key code) going down or up.
// It is delivered just before frame `frame` is stepped.
struct InputEvent {
    enum class Kind { TouchDown, TouchUp, KeyDown, KeyUp };

    int frame = 0;
    Kind kind = Kind::TouchDown;
    int id = 0;  // the finger, for touches
    platform::Vec2 point;
    int code = 0;  // the key, for keys

    bool operator==(const InputEvent&) const = default;
};

}  // namespace headless
