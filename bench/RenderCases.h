#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/RawPicture.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Node.h"

namespace platform {
class SpriteFrame;
}

namespace bench {

// One picture the game will draw, two ways: as a node tree for our renderer, and as the
// same picture worked out by hand for SDL alone.
struct RenderCase {
    std::string name;
    platform::RefPtr<platform::Node> tree;
    std::unique_ptr<RawPicture> raw;
};

// What the cases are made of: the coin frame of the demo's sheet and the spark picture,
// on an output of `width` x `height` pixels that is the world 1:1.
struct CaseParts {
    SDL_Renderer* renderer = nullptr;
    platform::SpriteFrame* coin = nullptr;
    std::string sparkPicture;
    int width = 0;
    int height = 0;
};

std::vector<RenderCase> makeRenderCases(const CaseParts& parts);

}  // namespace bench
