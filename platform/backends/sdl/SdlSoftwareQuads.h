#pragma once

#include <SDL.h>

#include <array>
#include <span>
#include <vector>

namespace platform::software_quads {

// Ways around SDL's software renderer, for SdlRenderer: it copies a textured rectangle pixel
// for pixel only when the rectangle is neither mirrored nor given in another corner order,
// and fills shaded triangles pixel by pixel through a scratch surface.

constexpr int kMirrorLeftRight = 1;
constexpr int kMirrorUpsideDown = 2;

// An axis-aligned rectangle whose colour changes along one axis only (a gradient layer's
// quad), to be filled as strips of one colour each.
struct Strips {
    bool rows = true;        // the colour changes from row to row (else column to column)
    float from = 0, to = 0;  // output pixels along that axis
    float acrossFrom = 0, acrossTo = 0;
    SDL_Color start{}, end{};  // at `from` and at `to`
};

// True when four vertices make an axis-aligned rectangle that two triangles cover once.
bool coversRectangle(std::span<const SDL_Vertex> vertices, std::span<const int> indices);
// True, filling `out`, when four vertices and two triangles make such a rectangle.
bool asStrips(std::span<const SDL_Vertex> vertices, std::span<const int> indices, Strips& out);
// Fills it inside `clip` with the renderer's current blend mode; looks as the shaded
// triangles would.
void fillStrips(SDL_Renderer* renderer, const SDL_Rect& clip, const Strips& strips);

// How the texture lies on a triangle on the output: kMirrorLeftRight when u grows leftwards,
// kMirrorUpsideDown when v grows upwards (SDL's output y grows downwards). The indices must
// be within `vertices`.
int mirroring(const std::vector<SDL_Vertex>& vertices, std::span<const int> triangle);

// Puts an axis-aligned rectangle's four corners in the order a sprite gives them (bottom
// left, bottom right, top left, top right; triangles 0 1 2 and 2 1 3), the one in which SDL
// recognises a rectangle to copy. Anything else is left as it is. Only for corners whose
// triangles cover the rectangle (coversRectangle).
void putInSpriteOrder(std::array<SDL_Vertex, 6>& corners, std::array<int, 6>& indices);

}  // namespace platform::software_quads
