/*
 * Decides whether two triangles amount to an upright rectangle and, if so, turns them into
 * whole-rectangle work for SDL. The rectangle test looks at positions and indices alone; asStrips
 * builds on it by comparing corner colours and describes the gradient in a Strips, which
 * fillStrips paints as solid fills. For textured quads, mirroring reads the texture's direction
 * from one triangle, and putInSpriteOrder reorders corners that have already passed the rectangle
 * test. Nothing is kept between calls, but fillStrips leaves the renderer's draw colour changed.
 */
#include "platform/backends/sdl/SdlSoftwareQuads.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform::software_quads {

namespace {

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The first pixel whose centre lies at or after `edge`.
int firstPixel(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

struct Bounds {
    float minX, maxX, minY, maxY;
};

// Reads v[0] first, so the span must not be empty; callers check the size beforehand.
Bounds boundsOf(std::span<const SDL_Vertex> v) {
    Bounds b{v[0].position.x, v[0].position.x, v[0].position.y, v[0].position.y};
    for (const SDL_Vertex& vertex : v) {
        b.minX = std::min(b.minX, vertex.position.x);
        b.maxX = std::max(b.maxX, vertex.position.x);
        b.minY = std::min(b.minY, vertex.position.y);
        b.maxY = std::max(b.maxY, vertex.position.y);
    }
    return b;
}

// True when four vertices make an axis-aligned rectangle and two triangles cover it once;
// `corner` gets each vertex's corner (bit 0 right, bit 1 bottom).
bool coversRectangle(std::span<const SDL_Vertex> v, std::span<const int> indices, int corner[4]) {
    if (v.size() != 4 || indices.size() != 6) return false;
    const auto [minX, maxX, minY, maxY] = boundsOf(v);
    // Without width or height a vertex would count as both left and right. The negated form also
    // refuses a NaN that came from v[0].
    if (!(minX < maxX && minY < maxY)) return false;
    // Each vertex a different corner: bit 0 right, bit 1 bottom.
    int seen = 0;
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint p = v[i].position;
        // Exact comparison works because the bounds are copies of the vertices' own values, with
        // no arithmetic in between. A rotated quad fails here.
        if ((p.x != minX && p.x != maxX) || (p.y != minY && p.y != maxY)) return false;
        corner[i] = (p.x == maxX ? 1 : 0) | (p.y == maxY ? 2 : 0);
        seen |= 1 << corner[i];
    }
    // Four vertices set all four bits only if no corner is taken twice.
    if (seen != 0xF) return false;
    // Two triangles that share a diagonal cover the rectangle once.
    int inFirst = 0, inSecond = 0;
    for (int i = 0; i < 6; ++i) {
        if (indices[i] < 0 || indices[i] > 3) return false;
        (i < 3 ? inFirst : inSecond) |= 1 << indices[i];
    }
    // Indices 0 1 2 and 2 1 3 give masks 0111 and 1110, which share 0110, vertices 1 and 2. A
    // repeated index leaves fewer than three bits in its mask and is refused.
    const int shared = inFirst & inSecond;
    if (std::popcount(static_cast<unsigned>(inFirst)) != 3 || std::popcount(static_cast<unsigned>(inSecond)) != 3 ||
        std::popcount(static_cast<unsigned>(shared)) != 2)
        return false;
    // Opposite corners differ in both bits, so they combine to 3 (0^3 or 1^2). Two corners on one
    // side give 1 or 2: those triangles would overlap and leave part of the rectangle bare.
    int diagonal = 0;
    for (int i = 0; i < 4; ++i)
        if (shared & (1 << i)) diagonal ^= corner[i];
    return diagonal == 3;
}

}  // namespace

bool coversRectangle(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    int corner[4];
    return coversRectangle(vertices, indices, corner);
}

bool asStrips(std::span<const SDL_Vertex> v, std::span<const int> indices, Strips& out) {
    int corner[4];
    if (!coversRectangle(v, indices, corner)) return false;
    const auto [minX, maxX, minY, maxY] = boundsOf(v);
    SDL_Color at[4];
    // Indexed by corner from here on, so the vertex order no longer matters: 0 top left, 1 top
    // right, 2 bottom left, 3 bottom right.
    for (int i = 0; i < 4; ++i) at[corner[i]] = v[i].color;
    // A quad of one colour also matches here, giving rows whose start and end are equal.
    if (sameColour(at[0], at[1]) && sameColour(at[2], at[3])) {
        out = {true, minY, maxY, minX, maxX, at[0], at[2]};
        return true;
    }
    if (sameColour(at[0], at[2]) && sameColour(at[1], at[3])) {
        out = {false, minX, maxX, minY, maxY, at[0], at[1]};
        return true;
    }
    return false;
}

int mirroring(const std::vector<SDL_Vertex>& vertices, std::span<const int> triangle) {
    const SDL_Vertex& a = vertices[static_cast<std::size_t>(triangle[0])];
    const SDL_Vertex& b = vertices[static_cast<std::size_t>(triangle[1])];
    const SDL_Vertex& c = vertices[static_cast<std::size_t>(triangle[2])];
    const float du1 = b.tex_coord.x - a.tex_coord.x, dv1 = b.tex_coord.y - a.tex_coord.y;
    const float du2 = c.tex_coord.x - a.tex_coord.x, dv2 = c.tex_coord.y - a.tex_coord.y;
    const float det = du1 * dv2 - du2 * dv1;
    if (det == 0) return 0;
    // The signs of dx/du and dy/dv of the affine map from the texture to the output. Each is
    // a numerator over `det`, so the sign of their product with `det` (in double, where a
    // product of floats neither overflows nor underflows) tells it without a division.
    const float xu = (b.position.x - a.position.x) * dv2 - (c.position.x - a.position.x) * dv1;
    const float yv = du1 * (c.position.y - a.position.y) - du2 * (b.position.y - a.position.y);
    const double along = det;
    // With a at x 10, u 0, b at x 0, u 1 and c at x 10, u 0, v one more than both, det is 1 and xu
    // is -10: mirrored left to right. A zero product sets no flag, so a texture turned by a
    // quarter counts as unmirrored.
    return (xu * along < 0 ? kMirrorLeftRight : 0) | (yv * along < 0 ? kMirrorUpsideDown : 0);
}

// Whole vertices are moved, so each corner keeps its colour and texture coordinates. Only the
// first four entries are sorted; the last two stay as they were.
void putInSpriteOrder(std::array<SDL_Vertex, 6>& corners, std::array<int, 6>& indices) {
    std::array<SDL_Vertex, 4> sorted;
    std::copy_n(corners.begin(), 4, sorted.begin());
    // Bottom (larger y) first, then left to right.
    std::sort(sorted.begin(), sorted.end(), [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.y != b.position.y ? a.position.y > b.position.y : a.position.x < b.position.x;
    });
    // After the sort, each pair must share a y and each column an x, or the arrays are left
    // untouched.
    const bool rectangle = sorted[0].position.y == sorted[1].position.y &&
                           sorted[2].position.y == sorted[3].position.y &&
                           sorted[0].position.x == sorted[2].position.x && sorted[1].position.x == sorted[3].position.x;
    if (!rectangle) return;
    std::copy(sorted.begin(), sorted.end(), corners.begin());
    indices = {0, 1, 2, 2, 1, 3};
}

void fillStrips(SDL_Renderer* renderer, const SDL_Rect& clip, const Strips& strips) {
    const int clipFrom = strips.rows ? clip.y : clip.x;
    const int clipTo = clipFrom + (strips.rows ? clip.h : clip.w);
    // The range is half-open: 10.2 to 13.5 covers pixels 10, 11 and 12, and a quad starting at
    // 13.5 begins with 13, so neighbours neither overlap nor leave a gap.
    const int first = std::max(firstPixel(strips.from), clipFrom);
    const int last = std::min(firstPixel(strips.to), clipTo);
    const int acrossFirst = firstPixel(strips.acrossFrom);
    const int acrossWidth = firstPixel(strips.acrossTo) - acrossFirst;
    // Also keeps colourAt from dividing by zero, since equal ends give an empty range.
    if (first >= last || acrossWidth <= 0) return;

    auto colourAt = [&](int pixel) {
        // Sampled at the pixel's centre and measured from the unclipped start, so clipping does
        // not shift the gradient. From 0 to 4, pixel 0 gets t = 0.125.
        const float t = std::clamp((pixel + 0.5f - strips.from) / (strips.to - strips.from), 0.f, 1.f);
        auto mix = [t](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); };
        return SDL_Color{mix(strips.start.r, strips.end.r), mix(strips.start.g, strips.end.g),
                         mix(strips.start.b, strips.end.b), mix(strips.start.a, strips.end.a)};
    };
    auto fill = [&](int from, int to, SDL_Color colour) {
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        const SDL_Rect rect = strips.rows ? SDL_Rect{acrossFirst, from, acrossWidth, to - from}
                                          : SDL_Rect{from, acrossFirst, to - from, acrossWidth};
        SDL_RenderFillRect(renderer, &rect);
    };
    if (sameColour(strips.start, strips.end)) {  // one colour throughout (a shade): one strip
        fill(first, last, strips.start);
        return;
    }
    // Neighbouring pixels of one colour make one strip.
    int runStart = first;
    SDL_Color run = colourAt(first);
    // Strips must not overlap: with blending on, a pixel filled twice would be blended twice.
    for (int pixel = first + 1; pixel < last; ++pixel) {
        const SDL_Color colour = colourAt(pixel);
        if (sameColour(colour, run)) continue;
        fill(runStart, pixel, run);
        runStart = pixel;
        run = colour;
    }
    // The loop fills a run only when the next colour appears, so the last one is still pending.
    fill(runStart, last, run);
}

}  // namespace platform::software_quads
