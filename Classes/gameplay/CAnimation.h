#pragma once

#include <optional>

#include "platform/base/Handlers.h"

namespace platform {
class Ref;
class Sprite;
}  // namespace platform

// Starts every frame animation of the game, by its name in the animation cache, as an
// action carrying `tag` on the sprite. A tracked call compares `tag` with the sprite's
// AnimationRecord and does nothing when they match, so a running animation is not
// restarted; otherwise it cuts the animation recorded there. An untracked call first stops
// everything the sprite runs. The forms with a completion call `handler` on `target` with
// the sprite and the tag (the tag is the data word, holding the integer value); without a
// target or handler they play with no completion. A name missing from the animation cache
// is logged and starts nothing, after the sprite has been cleared and its record updated.
class CAnimation {
public:
    CAnimation() = default;
    virtual ~CAnimation() = default;

    // Plays the animation as often as it loops, with no completion.
    void animate(const char* name, int tag, platform::Sprite* sprite, bool track);
    // Plays it (backwards with `reverse`), then calls the handler.
    void animate(const char* name, int tag, platform::Sprite* sprite, platform::Ref* target,
                 platform::NodeDataHandler handler, bool track, bool reverse);
    // The same, with the animation's total duration set to `duration` seconds.
    void animate(const char* name, int tag, platform::Sprite* sprite, platform::Ref* target,
                 platform::NodeDataHandler handler, float duration, bool track, bool reverse);

private:
    struct Completion {
        platform::Ref* target;
        platform::NodeDataHandler handler;
        std::optional<float> duration;  // none: the animation's own
        bool reverse;
    };

    void run(const char* name, int tag, platform::Sprite* sprite, bool track, const Completion* completion);
};
