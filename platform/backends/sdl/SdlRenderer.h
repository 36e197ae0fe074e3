#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace platform {

class GLView;

// Draws the node tree's triangles with an SDL_Renderer (a window's or an offscreen
// surface's). World coordinates (origin bottom left, in the view's design resolution) are
// mapped through the view's show-all viewport onto the output: scaled uniformly, centred,
// with black borders where the aspects differ; nothing is drawn on the borders. Each
// texture is uploaded once, on its first draw, into the texture's backend slot, and again
// only when its pixels change. A texture that cannot be uploaded is logged once and its
// draws are skipped.
//
// The renderer and the view are not owned; this object must go before the SDL_Renderer.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const GLView& view);
    // Gives back every texture it uploaded.
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the output to black and takes the view's current viewport.
    void beginFrame() override;
    // Shows the frame (a window) or finishes drawing it (a surface).
    void endFrame() override;
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

    SDL_Renderer* sdlRenderer() const { return mRenderer; }
    // Textures created so far (re-uploads after a pixel change included) and those alive now.
    std::size_t textureUploads() const { return mUploads; }
    std::size_t liveTextures() const { return mLive.size(); }

private:
    struct Upload;
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };

    static void releaseUpload(void* handle);
    Upload* uploadFor(Texture& texture);
    void takeViewport();
    PixelRect toOutput(const Rect& worldRect) const;
    void applyClip();

    SDL_Renderer* mRenderer;
    const GLView& mView;
    // Output pixel = (mOffsetX + x * mScaleX, mOffsetY - y * mScaleY).
    float mScaleX = 1, mScaleY = 1, mOffsetX = 0, mOffsetY = 0;
    std::vector<PixelRect> mClips;  // the viewport first; each already intersected with the one below
    std::unordered_set<Upload*> mLive;
    std::size_t mUploads = 0;
    std::vector<unsigned char> mConverted;  // pixels in the output's format, for uploads
    std::vector<SDL_Vertex> mVertices;  // the current draw's, in output pixels
    bool mDrawFailureLogged = false;
};

}  // namespace platform
