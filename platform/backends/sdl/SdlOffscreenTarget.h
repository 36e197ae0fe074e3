#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// A picture in memory drawn by SDL's software renderer: no window, display or SDL
// initialisation needed. An SdlRenderer draws into it through sdlRenderer(); what was
// drawn can be read back or saved as PNG.
class SdlOffscreenTarget {
public:
    // nullptr, with one log line, when the size is not positive or SDL cannot make it.
    static std::unique_ptr<SdlOffscreenTarget> create(int width, int height);
    ~SdlOffscreenTarget();
    SdlOffscreenTarget(const SdlOffscreenTarget&) = delete;
    SdlOffscreenTarget& operator=(const SdlOffscreenTarget&) = delete;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    SDL_Renderer* sdlRenderer() const { return mRenderer; }

    // One pixel, origin top left; transparent black outside the picture.
    Color4B pixel(int x, int y) const;
    // Every pixel as RGBA, 4 bytes each, top row first.
    std::vector<std::uint8_t> pixels() const;
    // False, with one log line, when the file cannot be written.
    bool savePng(const std::string& path) const;

private:
    SdlOffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height);
    // Draws whatever the renderer still holds queued.
    void flush() const;

    SDL_Surface* mSurface;
    SDL_Renderer* mRenderer;
    int mWidth;
    int mHeight;
};

}  // namespace platform
