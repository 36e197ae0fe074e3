#pragma once

#include "platform/render/Sprite.h"

namespace platform {
class SpriteBatchNode;
}

// Makes the player's sprites: each shows the first frame of a cached animation, hidden, in
// its batch. When the animation is missing or has no frames the sprite is made empty (a
// frame of no size on the batch's texture, so the batch still takes it and later
// animations show on it), with one log line.
class PlayerSprites {
public:
    static platform::Sprite* Create(const char* firstFrameOf, platform::SpriteBatchNode* batch, int zOrder, int tag);
};
