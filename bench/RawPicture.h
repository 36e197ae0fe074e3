#pragma once

#include <SDL.h>

#include <vector>

#include "platform/base/Geometry.h"

namespace platform {
class Texture;
}

namespace bench {

// A picture drawn straight through SDL, as a hand-written SDL program would draw it: the
// vertices are worked out once, in output pixels, and each frame is cleared, then sent as
// it is (one SDL_RenderGeometry per draw, one SDL_RenderCopy per copied rectangle, one
// SDL_RenderFillRect per fill) and presented.
class RawPicture {
public:
    explicit RawPicture(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~RawPicture();
    RawPicture(const RawPicture&) = delete;
    RawPicture& operator=(const RawPicture&) = delete;

    // The SDL copy of a platform texture, made once and kept for the picture's life.
    SDL_Texture* upload(const platform::Texture& texture);

    void addGeometry(SDL_Texture* texture, std::vector<SDL_Vertex> vertices, std::vector<int> indices);
    void addFill(SDL_Rect rect, SDL_Color colour);
    // A rectangle of texels copied to one of the same size, blended.
    void addCopy(SDL_Texture* texture, SDL_Rect from, SDL_Rect to);

    void draw() const;

private:
    struct Step {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        SDL_Rect fill{};  // used when there are no vertices: filled, or with a texture, copied to
        SDL_Color colour{};
        SDL_Rect from{};  // a copy's texels
    };

    SDL_Renderer* mRenderer;
    std::vector<std::pair<const platform::Texture*, SDL_Texture*>> mTextures;
    std::vector<Step> mSteps;
};

}  // namespace bench
