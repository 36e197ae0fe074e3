#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Renderer;
}

namespace headless {

// What a run with no window draws into and takes its screenshots from: a picture in memory
// drawn by SDL's software renderer, or a GL ES framebuffer on an EGL context of its own.
class OffscreenPicture {
public:
    enum class Kind { Software, Gles };

    // A picture of the kind asked for. A GL ES one that cannot be made gives a software one,
    // the reason and the fallback told in one line in `notice`; nullptr, with the reason in
    // `error`, when no picture of that size can be made at all.
    static std::unique_ptr<OffscreenPicture> create(Kind kind, int width, int height, std::string& notice,
                                                    std::string& error);
    virtual ~OffscreenPicture() = default;

    virtual Kind kind() const = 0;
    virtual platform::Renderer& renderer() = 0;
    // Every pixel as RGBA, 4 bytes each, top row first.
    virtual std::vector<std::uint8_t> pixels() = 0;
    // The GL ES context is destroyed and a new one made, and everything drawn from (shaders,
    // textures, the framebuffer) made again in it, as after a phone's lost context; false,
    // with the reason in `error`, when the new one cannot be made. Nothing to lose in software.
    virtual bool loseContext(std::string& error) = 0;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    // False when the file cannot be written.
    bool savePng(const std::string& path);

protected:
    OffscreenPicture(int width, int height) : mWidth(width), mHeight(height) {}

private:
    int mWidth;
    int mHeight;
};

}  // namespace headless
