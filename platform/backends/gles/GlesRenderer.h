#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/backends/gles/GlesOffscreenTarget.h"
#include "platform/backends/gles/GlesProgram.h"
#include "platform/render/DrawingRecord.h"
#include "platform/render/PixelRect.h"
#include "platform/render/StillFrame.h"
#include "platform/scene/Renderer.h"

namespace platform {

class GLView;

// Draws the node tree's triangles with OpenGL ES 2 into the framebuffer bound in the
// current context when a frame begins (a window's, a phone's GL surface, an offscreen
// target), of the output size it is told. World coordinates go through the view's show-all
// viewport as the software renderer maps them, corners on whole pixels as it puts them,
// texels sampled nearest and colours blended by straight alpha as it does, so that both draw
// the same picture. Triangles are batched while they share a texture, a blending and a clip;
// each texture is uploaded once, on its first draw, into the texture's backend slot.
//
// A frame drawn as likely still is kept back until its end and compared with the last
// frame's. The longest start of it that draws the same as the last frame's is drawn into a
// picture of the output (a framebuffer object's texture); from then on, while the frames
// start the same under the same view, the picture is copied in place of that start and only
// the rest is drawn. The picture goes with a lost context and is made again at a new size.
//
// Everything it holds in GL (programs, textures, the vertex and index buffers) can be made again from
// what the platform keeps: after the context is lost, contextRestored() forgets the old
// names and builds anew in the context now current.
//
// The view is not owned. It must go while its context is still current (or after
// contextLost()).
class GlesRenderer : public Renderer, private StillFrame::Picture {
public:
    // nullptr, with one log line, when no context is current or its programs cannot be built.
    static std::unique_ptr<GlesRenderer> create(const GLView& view, int outputWidth, int outputHeight);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // The size of the framebuffer drawn into, in pixels, from the next frame on.
    void setOutputSize(int width, int height);
    int outputWidth() const { return mOutputWidth; }
    int outputHeight() const { return mOutputHeight; }

    // Clears the output to black and takes the view's current viewport.
    void beginFrame() override;
    // Draws what is still batched.
    void endFrame() override;
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    void beginStill() override;

    // The context everything was made in is gone: forgets every GL name (textures are
    // uploaded again on their next draw). Call before the context is destroyed or after.
    void contextLost();
    // Builds the programs again in the context now current; false, with one log line, when
    // they cannot be built.
    bool contextRestored();
    // Whether the context current now is the one everything was made in and still holds it
    // (the same surface at a new size), so nothing needs making again.
    bool madeInCurrentContext() const;

    // Returns once the GL has drawn everything handed to it.
    void finish();
    // The output as drawn so far, RGBA, 4 bytes a pixel, top row first.
    std::vector<std::uint8_t> readPixels();

    // GL textures made so far, and the platform textures that have one now.
    std::size_t textureUploads() const { return mUploads; }
    std::size_t liveTextures() const { return mLive.size(); }
    // The largest side of a texture the GL takes.
    int maxTextureSize() const { return mMaxTextureSize; }
    // Pictures drawn of a still frame's start so far, and frames started from one.
    std::size_t picturesKept() const { return mStill.picturesKept(); }
    std::size_t picturesShown() const { return mStill.picturesShown(); }

private:
    struct Upload;
    struct GlVertex {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
    };

    GlesRenderer(const GLView& view, int outputWidth, int outputHeight);
    bool buildPrograms();
    static void releaseUpload(void* handle);
    Upload* uploadFor(Texture& texture);
    unsigned makeTexture(const Texture& texture);
    void flush();
    void takeViewport();
    PixelRect toOutput(const Rect& worldRect) const;
    void applyClip();
    StillFrame::View outputView() const;
    bool keepPicture(const DrawingRecord& record, std::size_t steps) override;
    void showPicture() override;
    void dropStill();
    void forgetPicture();

    const GLView& mView;
    int mOutputWidth;
    int mOutputHeight;
    int mMaxTextureSize = 0;
    bool mContextGone = false;
    void* mContext = nullptr;  // the EGL context everything was made in
    GlesProgram mColoured;
    GlesProgram mTextured;
    int mColouredOutput = -1, mTexturedOutput = -1, mTexturedSampler = -1;  // uniform locations
    unsigned mVertexBuffer = 0, mIndexBuffer = 0;  // GL buffer objects, a batch at a time
    // Output pixel = (mOffsetX + x * mScaleX, mOffsetY - y * mScaleY), origin top left.
    float mScaleX = 1, mScaleY = 1, mOffsetX = 0, mOffsetY = 0;
    std::vector<PixelRect> mClips;  // the viewport first; each already intersected with the one below
    std::unordered_set<Upload*> mLive;
    std::size_t mUploads = 0;

    // The batch being gathered: its texture (0 for colours alone), whether it blends.
    std::vector<GlVertex> mBatch;
    std::vector<std::uint16_t> mBatchIndices;
    unsigned mBatchTexture = 0;
    bool mBatchBlends = false;
    bool mDrawFailureLogged = false;

    StillFrame mStill;
    std::unique_ptr<GlesOffscreenTarget> mPicture;
    bool mNoPicture = false;  // the context cannot make one
};

}  // namespace platform
