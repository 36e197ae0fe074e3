#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/render/DrawingRecord.h"
#include "platform/render/PixelRect.h"
#include "platform/render/StillFrame.h"
#include "platform/scene/Renderer.h"

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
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
// A frame drawn as likely still is kept back until its end and compared with the last
// frame's. The longest start of it that draws the same as the last frame's is drawn into a
// picture of the output (a target texture); from then on, while the frames start the same
// under the same view, the picture is copied in place of that start and only the rest is
// drawn, and a longer start that stays the same is taken into the picture anew. Without
// target textures such frames are drawn as usual.
//
// The renderer and the view are not owned; this object must go before the SDL_Renderer.
class SdlRenderer : public Renderer, private StillFrame::Picture {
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
    void beginStill() override;

    SDL_Renderer* sdlRenderer() const { return mRenderer; }
    // SDL textures made so far (again after a pixel change, mirrored copies included), and
    // the platform textures that have copies now.
    std::size_t textureUploads() const { return mUploads; }
    std::size_t liveTextures() const { return mLive.size(); }
    // Pictures drawn of a still frame's start so far, and frames started from one.
    std::size_t picturesKept() const { return mStill.picturesKept(); }
    std::size_t picturesShown() const { return mStill.picturesShown(); }

private:
    struct Upload;

    struct QuadCorners;
    struct RectCopy;
    // Output pixels a stretched quad must cover before it is drawn in two steps.
    static constexpr long kStretchedInTwoSteps = 256 * 256;

    static void releaseUpload(void* handle);
    Upload* uploadFor(Texture& texture);
    SDL_Texture* mirrored(Upload& upload, int mirroring);
    void setBlending(Upload& upload, bool colourOpaque);
    SDL_Texture* makeTexture(const Texture& texture, int mirroring);
    void submit(SDL_Texture* sdl, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    void submitUnmirrored(Upload& upload, std::span<const int> indices);
    bool fits(const SDL_Vertex& vertex, bool textured) const;
    void submitFitting(SDL_Texture* sdl, std::span<const int> indices);
    QuadCorners cornersOf(std::span<const int> quad, int flips) const;
    bool asRectCopy(const Texture& texture, const QuadCorners& corners, RectCopy& out) const;
    void drawRectCopy(SDL_Texture* sdl, const RectCopy& rects);
    void copy(SDL_Texture* sdl, const SDL_Rect& from, const SDL_Rect& to, SDL_Color colour);
    bool drawStretched(SDL_Texture* sdl, const RectCopy& rects);
    void logDrawFailure(const char* reason);
    void takeViewport();
    PixelRect toOutput(const Rect& worldRect) const;
    void applyClip();
    StillFrame::View outputView() const;
    bool keepPicture(const DrawingRecord& record, std::size_t steps) override;
    void showPicture() override;
    void dropStill();

    SDL_Renderer* mRenderer;
    const GLView& mView;
    bool mSoftware = false;
    std::uint32_t mFormat = 0;  // of the textures it makes
    // Output pixel = (mOffsetX + x * mScaleX, mOffsetY - y * mScaleY).
    float mScaleX = 1, mScaleY = 1, mOffsetX = 0, mOffsetY = 0;
    // Output pixels a drawn corner may lie in: the output and a margin around it.
    struct {
        float left = 0, top = 0, right = 0, bottom = 0;
    } mBand;
    int mOutputWidth = 0, mOutputHeight = 0;
    std::vector<PixelRect> mClips;  // the viewport first; each already intersected with the one below
    std::unordered_set<Upload*> mLive;
    std::size_t mUploads = 0;
    std::vector<unsigned char> mConverted;  // pixels in the output's format, for GPU uploads
    std::vector<SDL_Vertex> mVertices;      // the current draw's, in output pixels
    std::vector<int> mFitting;              // its triangles that can be drawn, when some cannot
    bool mDrawFailureLogged = false;
    SDL_Texture* mScratch = nullptr;  // a stretched quad's first step
    int mScratchWidth = 0, mScratchHeight = 0;

    StillFrame mStill;
    SDL_Texture* mPicture = nullptr;
    int mPictureWidth = 0, mPictureHeight = 0;
    bool mNoPicture = false;  // the renderer cannot make one
};

}  // namespace platform
