#include "platform/backends/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/backends/sdl/SdlSoftwareQuads.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/GLView.h"

namespace platform {

namespace {

constexpr const char* kLogTag = "SdlRenderer";
// Corners this far out (in output pixels) make no rectangle to copy; an int holds their sums.
constexpr float kFarthestCopiedPixel = 1 << 28;

// floor(v + 0.5), the whole pixel nearest a corner, without a call into the maths library:
// it runs for every corner drawn.
float nearestPixel(float v) {
    const float t = v + 0.5f;
    if (!(std::fabs(t) < 8388608.0f)) return t;  // whole already (2^23 and up), or not a number
    // Truncated, then one less below zero, in integers: a branch here would be mispredicted
    // for half the corners of a scene.
    const int whole = static_cast<int>(t);
    return static_cast<float>(whole - static_cast<int>(static_cast<float>(whole) > t));
}

// SDL's software renderer overflows on triangles much wider than this (crashes were seen
// from about 30000 pixels), so corners are kept within it.
constexpr float kWidestSpan = 16384;

// `v` within [low, high]; low for a value that is not a number.
float within(float v, float low, float high) { return v >= low ? std::min(v, high) : low; }

}  // namespace

// What a texture's backend slot holds: the SDL copies, none when the upload failed (so that
// the failure is logged once, and tried again only when the pixels change).
struct SdlRenderer::Upload {
    SdlRenderer* owner;
    Texture* texture;
    // Indexed by mirroring: the picture as it is, then mirrored left to right, upside down,
    // and both. Only the software renderer needs the mirrored ones, made on first use.
    std::array<SDL_Texture*, 4> sdl{};
    // Every texel fully opaque: drawn at full opacity, the picture is copied, not blended,
    // which looks the same and is several times faster in software.
    bool opaque = false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // what the copies are set to
};

// A quad's distinct corners (mirrored texture coordinates when asked), in sprite order
// when its triangles cover a rectangle, and its triangles over them.
struct SdlRenderer::QuadCorners {
    std::array<SDL_Vertex, 6> vertices;
    std::array<int, 6> indices;
    std::size_t used = 0;
    bool rectangle = false;  // the triangles cover an axis-aligned rectangle once
};

// A rectangle to copy: texels, output pixels, and the colour that tints it.
struct SdlRenderer::RectCopy {
    SDL_Rect from{}, to{};
    SDL_Color colour{};
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const GLView& view) : mRenderer(renderer), mView(view) {
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    mSoftware = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The renderer's own format draws fastest.
    mFormat =
        known && info.num_texture_formats > 0 ? info.texture_formats[0] : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
    takeViewport();
}

SdlRenderer::~SdlRenderer() {
    // Releasing a slot runs releaseUpload, which takes the upload out of mLive.
    const std::vector<Upload*> live(mLive.begin(), mLive.end());
    for (Upload* upload : live) upload->texture->releaseBackendHandle();
    if (mScratch) SDL_DestroyTexture(mScratch);
    if (mPicture) SDL_DestroyTexture(mPicture);
}

void SdlRenderer::releaseUpload(void* handle) {
    auto* upload = static_cast<Upload*>(handle);
    upload->owner->mLive.erase(upload);
    for (SDL_Texture* sdl : upload->sdl)
        if (sdl) SDL_DestroyTexture(sdl);
    delete upload;
}

SdlRenderer::Upload* SdlRenderer::uploadFor(Texture& texture) {
    if (void* handle = texture.getBackendHandle(this)) return static_cast<Upload*>(handle);
    auto* upload = new Upload{this, &texture};
    upload->sdl[0] = makeTexture(texture, 0);
    upload->opaque = texture.isOpaque();
    if (!upload->sdl[0])
        Log::debug(kLogTag, "Cannot upload texture %s (%dx%d): %s",
                   texture.getPath().empty() ? "made in memory" : texture.getPath().c_str(), texture.getWidth(),
                   texture.getHeight(), SDL_GetError());
    texture.setBackendHandle(this, upload, &releaseUpload);
    mLive.insert(upload);
    return upload;
}

SDL_Texture* SdlRenderer::mirrored(Upload& upload, int mirroring) {
    SDL_Texture*& sdl = upload.sdl[static_cast<std::size_t>(mirroring)];
    if (!sdl && (sdl = makeTexture(*upload.texture, mirroring))) SDL_SetTextureBlendMode(sdl, upload.blend);
    return sdl;
}

void SdlRenderer::setBlending(Upload& upload, bool colourOpaque) {
    const SDL_BlendMode mode = upload.opaque && colourOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (mode == upload.blend) return;
    upload.blend = mode;
    for (SDL_Texture* sdl : upload.sdl)
        if (sdl) SDL_SetTextureBlendMode(sdl, mode);
}

SDL_Texture* SdlRenderer::makeTexture(const Texture& texture, int mirroring) {
    const int width = texture.getWidth(), height = texture.getHeight();
    // A software texture is a picture in memory that can be written in place, which spares
    // a picture-sized copy (the first frame of every screen waits on its uploads); elsewhere
    // the pixels are converted aside and handed over.
    SDL_Texture* sdl = SDL_CreateTexture(mRenderer, mFormat,
                                         mSoftware ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!sdl) return nullptr;
    void* target = nullptr;
    int pitch = width * 4;
    if (mSoftware) {
        if (SDL_LockTexture(sdl, nullptr, &target, &pitch) != 0) {
            SDL_DestroyTexture(sdl);
            return nullptr;
        }
    } else {
        mConverted.resize(static_cast<std::size_t>(pitch) * height);
        target = mConverted.data();
    }
    // The conversion keeps the alpha straight.
    bool ok = SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, texture.getPixels().data(), width * 4, mFormat,
                                target, pitch) == 0;
    const int stride = pitch / 4;
    auto row = [&](int y) { return static_cast<Uint32*>(target) + static_cast<std::ptrdiff_t>(y) * stride; };
    if (mirroring & software_quads::kMirrorLeftRight)
        for (int y = 0; y < height; ++y) std::reverse(row(y), row(y) + width);
    if (mirroring & software_quads::kMirrorUpsideDown)
        for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y) + width, row(height - 1 - y));
    if (mSoftware)
        SDL_UnlockTexture(sdl);
    else
        ok = ok && SDL_UpdateTexture(sdl, nullptr, target, pitch) == 0;
    if (!ok || SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND) != 0) {
        SDL_DestroyTexture(sdl);
        return nullptr;
    }
    // Smooth scaling where the GPU does it; the software renderer keeps the nearest texel,
    // which leaves a picture drawn at its own size exact.
    SDL_SetTextureScaleMode(sdl, mSoftware ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    ++mUploads;
    return sdl;
}

void SdlRenderer::takeViewport() {
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(mRenderer, &outputWidth, &outputHeight);
    mOutputWidth = outputWidth;
    mOutputHeight = outputHeight;
    Size frame = mView.getFrameSize();
    if (frame.width <= 0 || frame.height <= 0)
        frame = {static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    // Output pixels per frame pixel: more than 1 on a high-density display.
    const float densityX = frame.width > 0 ? outputWidth / frame.width : 1;
    const float densityY = frame.height > 0 ? outputHeight / frame.height : 1;
    const Rect port = mView.hasDesignResolution() ? mView.getViewPortRect() : Rect(0, 0, frame.width, frame.height);
    mScaleX = mView.getScaleX() * densityX;
    mScaleY = mView.getScaleY() * densityY;
    mOffsetX = port.minX() * densityX;
    mOffsetY = static_cast<float>(outputHeight) - port.minY() * densityY;

    // Beyond the output's larger side from its edges, up to the widest span SDL takes.
    const float side = static_cast<float>(std::max(outputWidth, outputHeight));
    const float margin = std::clamp((kWidestSpan - side) / 2, 0.0f, side);
    mBand = {-margin, -margin, static_cast<float>(outputWidth) + margin, static_cast<float>(outputHeight) + margin};

    const Size world = mView.hasDesignResolution() ? mView.getDesignResolutionSize() : frame;
    mClips.assign(1, toOutput(Rect(0, 0, world.width, world.height)));
}

PixelRect SdlRenderer::toOutput(const Rect& worldRect) const {
    // Within the band, so that no number is too large for an int.
    auto x = [this](float world) {
        return static_cast<int>(std::lround(within(mOffsetX + world * mScaleX, mBand.left, mBand.right)));
    };
    auto y = [this](float world) {
        return static_cast<int>(std::lround(within(mOffsetY - world * mScaleY, mBand.top, mBand.bottom)));
    };
    const int left = x(worldRect.minX()), right = x(worldRect.maxX());
    const int top = y(worldRect.maxY()), bottom = y(worldRect.minY());
    return PixelRect::between(left, top, right, bottom);
}

void SdlRenderer::applyClip() {
    const PixelRect& clip = mClips.back();
    const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(mRenderer, &rect);
}

void SdlRenderer::beginFrame() {
    takeViewport();
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    applyClip();
}

void SdlRenderer::endFrame() {
    // A frame with no still part ends the last one's: its picture and textures go.
    if (mStill.recording())
        mStill.draw(*this, *this);
    else
        dropStill();
    mClips.resize(1);
    SDL_RenderPresent(mRenderer);
}

void SdlRenderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (DrawingRecord* record = mStill.recording()) {
        record->addTriangles(texture, vertices, indices);
        return;
    }
    // Under an empty clip nothing shows; SDL versions disagree on what an empty clip means.
    if (indices.size() < 3 || mClips.back().w == 0 || mClips.back().h == 0) return;
    const std::span<const int> whole = indices.first(indices.size() - indices.size() % 3);
    // One unsigned comparison per index catches the negative ones too.
    unsigned largest = 0;
    for (int i : whole) largest = std::max(largest, static_cast<unsigned>(i));
    if (largest >= vertices.size()) {
        logDrawFailure("an index past the vertices");
        return;
    }
    Upload* upload = texture ? uploadFor(*texture) : nullptr;
    SDL_Texture* sdl = upload ? upload->sdl[0] : nullptr;
    if (upload && !sdl) return;

    mVertices.resize(vertices.size());
    bool opaque = true, allFit = true;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        opaque = opaque && v.color.a == 255;
        SDL_FPoint at{mOffsetX + v.x * mScaleX, mOffsetY - v.y * mScaleY};
        // The software renderer cuts each rectangle's position and size to whole pixels on
        // their own, which opens gaps between neighbours (a scaled nine-patch's pieces);
        // corners on whole pixels close them.
        if (mSoftware) at = {nearestPixel(at.x), nearestPixel(at.y)};
        mVertices[i] = SDL_Vertex{at, SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a}, SDL_FPoint{v.u, v.v}};
        allFit = allFit && fits(mVertices[i], sdl != nullptr);
    }
    // Opaque colour alone looks the same unblended, and SDL's software renderer fills it
    // several times faster that way; so does an opaque texture at full opacity.
    if (upload)
        setBlending(*upload, opaque);
    else
        SDL_SetRenderDrawBlendMode(mRenderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!allFit) {
        submitFitting(sdl, whole);
        return;
    }
    if (!mSoftware) {
        submit(sdl, mVertices, whole);
        return;
    }
    software_quads::Strips strips;
    if (!sdl && software_quads::asStrips(mVertices, whole, strips)) {
        const PixelRect& clip = mClips.back();
        software_quads::fillStrips(mRenderer, SDL_Rect{clip.x, clip.y, clip.w, clip.h}, strips);
    } else if (upload) {
        submitUnmirrored(*upload, whole);
    } else {
        submit(sdl, mVertices, whole);
    }
}

bool SdlRenderer::fits(const SDL_Vertex& v, bool textured) const {
    const bool placed = v.position.x >= mBand.left && v.position.x <= mBand.right && v.position.y >= mBand.top &&
                        v.position.y <= mBand.bottom;
    const SDL_FPoint uv = v.tex_coord;
    return placed && (!textured || (uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1));
}

// A triangle with a corner far outside the output (SDL would overflow, or make a picture
// the size of the shape) or not a number, or with texture coordinates outside the texture,
// is left out; the others are drawn as they come.
void SdlRenderer::submitFitting(SDL_Texture* sdl, std::span<const int> indices) {
    logDrawFailure("some lie far outside the output or on no number, and are left out");
    mFitting.clear();
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        const std::span<const int> triangle = indices.subspan(i, 3);
        if (std::all_of(triangle.begin(), triangle.end(),
                        [&](int k) { return fits(mVertices[static_cast<std::size_t>(k)], sdl != nullptr); }))
            mFitting.insert(mFitting.end(), triangle.begin(), triangle.end());
    }
    submit(sdl, mVertices, mFitting);
}

// SDL's software renderer draws a mirrored rectangle resampled and a pixel off, so each
// mirrored pair of triangles (a sprite's quad) is drawn unmirrored from a mirrored copy of
// the texture. SDL also cuts the texture rectangle it copies out of the corners' texture
// coordinates to whole texels by truncation, which on a sheet whose size is no power of two
// can take a row or column too many and squeeze it in through its slowest, scaling blitter;
// so every rectangle is copied here from texels worked out exactly. The other triangles go
// as they are, in order, as few calls as that allows.
void SdlRenderer::submitUnmirrored(Upload& upload, std::span<const int> indices) {
    using namespace software_quads;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i + 6 <= indices.size(); i += 6) {
        const std::span<const int> quad = indices.subspan(i, 6);
        const int flips = mirroring(mVertices, quad.first(3));
        // Without a mirrored copy the quad stays in the run, drawn resampled.
        SDL_Texture* copy = flips ? mirrored(upload, flips) : upload.sdl[0];
        if (!copy) continue;
        const QuadCorners corners = cornersOf(quad, flips);
        RectCopy rects;
        const bool rectangle = corners.rectangle && asRectCopy(*upload.texture, corners, rects);
        if (!rectangle && !flips) continue;
        submit(upload.sdl[0], mVertices, indices.subspan(runStart, i - runStart));
        if (rectangle)
            drawRectCopy(copy, rects);
        else
            submit(copy, std::span(corners.vertices.data(), corners.used), corners.indices);
        runStart = i + 6;
    }
    submit(upload.sdl[0], mVertices, indices.subspan(runStart));
}

SdlRenderer::QuadCorners SdlRenderer::cornersOf(std::span<const int> quad, int flips) const {
    using namespace software_quads;
    QuadCorners corners;
    for (std::size_t k = 0; k < 6; ++k) {
        std::size_t first = 0;
        while (quad[first] != quad[k]) ++first;
        if (first < k) {
            corners.indices[k] = corners.indices[first];
            continue;
        }
        SDL_Vertex corner = mVertices[static_cast<std::size_t>(quad[k])];
        if (flips & kMirrorLeftRight) corner.tex_coord.x = 1 - corner.tex_coord.x;
        if (flips & kMirrorUpsideDown) corner.tex_coord.y = 1 - corner.tex_coord.y;
        corners.vertices[corners.used] = corner;
        corners.indices[k] = static_cast<int>(corners.used++);
    }
    corners.rectangle =
        corners.used == 4 && coversRectangle(std::span(corners.vertices.data(), 4), corners.indices);
    if (corners.rectangle) putInSpriteOrder(corners.vertices, corners.indices);
    return corners;
}

bool SdlRenderer::asRectCopy(const Texture& texture, const QuadCorners& corners, RectCopy& out) const {
    // In sprite order: bottom left, bottom right, top left, top right.
    const SDL_Vertex& bottomLeft = corners.vertices[0];
    const SDL_Vertex& topRight = corners.vertices[3];
    for (std::size_t k = 0; k < 4; ++k) {
        const SDL_Vertex& v = corners.vertices[k];
        const bool sameColour = v.color.r == bottomLeft.color.r && v.color.g == bottomLeft.color.g &&
                                v.color.b == bottomLeft.color.b && v.color.a == bottomLeft.color.a;
        // The texture lying straight on the rectangle, its top left on the top left corner.
        const bool left = k % 2 == 0, bottom = k < 2;
        const float u = left ? bottomLeft.tex_coord.x : topRight.tex_coord.x;
        const float texV = bottom ? bottomLeft.tex_coord.y : topRight.tex_coord.y;
        if (!sameColour || v.tex_coord.x != u || v.tex_coord.y != texV) return false;
    }
    // Whole pixels already; far outside any output they are left to SDL's own clipping.
    for (const float edge :
         {bottomLeft.position.x, bottomLeft.position.y, topRight.position.x, topRight.position.y})
        if (!(std::fabs(edge) < kFarthestCopiedPixel)) return false;
    // Texture coordinates are texel edges over the size, so the nearest whole texel is the
    // edge meant: exact for any sheet up to millions of texels wide.
    const float width = static_cast<float>(texture.getWidth()), height = static_cast<float>(texture.getHeight());
    const long left = std::lround(bottomLeft.tex_coord.x * width), right = std::lround(topRight.tex_coord.x * width);
    const long top = std::lround(topRight.tex_coord.y * height), bottom = std::lround(bottomLeft.tex_coord.y * height);
    if (left < 0 || top < 0 || right > texture.getWidth() || bottom > texture.getHeight() || left >= right ||
        top >= bottom)
        return false;
    out.from = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                static_cast<int>(bottom - top)};
    out.to = {static_cast<int>(bottomLeft.position.x), static_cast<int>(topRight.position.y),
              static_cast<int>(topRight.position.x - bottomLeft.position.x),
              static_cast<int>(bottomLeft.position.y - topRight.position.y)};
    out.colour = bottomLeft.color;
    return true;
}

void SdlRenderer::drawRectCopy(SDL_Texture* sdl, const RectCopy& rects) {
    const SDL_Rect& at = rects.to;
    // A clip cutting the rectangle moves where SDL's scaled copy puts the texels; that one
    // is copied in one step, as SDL would.
    const PixelRect& clip = mClips.back();
    const bool inClip =
        at.x >= clip.x && at.y >= clip.y && at.x + at.w <= clip.x + clip.w && at.y + at.h <= clip.y + clip.h;
    const bool stretched = rects.from.w != at.w || rects.from.h != at.h;
    if (stretched && inClip && static_cast<long>(at.w) * at.h >= kStretchedInTwoSteps && drawStretched(sdl, rects))
        return;
    copy(sdl, rects.from, at, rects.colour);
}

void SdlRenderer::copy(SDL_Texture* sdl, const SDL_Rect& from, const SDL_Rect& to, SDL_Color colour) {
    const bool tinted = colour.r != 255 || colour.g != 255 || colour.b != 255 || colour.a != 255;
    if (tinted) {
        SDL_SetTextureColorMod(sdl, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(sdl, colour.a);
    }
    if (SDL_RenderCopy(mRenderer, sdl, &from, &to) != 0) logDrawFailure(SDL_GetError());
    // Triangles drawn from the same texture take their colours from their corners alone.
    if (tinted) {
        SDL_SetTextureColorMod(sdl, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdl, 255);
    }
}

// SDL's software renderer blends a scaled copy pixel by pixel through its slowest blitter;
// a stretch alone (unblended, into a scratch target) and a blend at the same size each take
// a fast one. False, drawing nothing, without a scratch target.
bool SdlRenderer::drawStretched(SDL_Texture* sdl, const RectCopy& rects) {
    const SDL_Rect& at = rects.to;
    if (!mScratch || mScratchWidth < at.w || mScratchHeight < at.h) {
        if (mScratch) SDL_DestroyTexture(mScratch);
        mScratchWidth = std::max(mScratchWidth, at.w);
        mScratchHeight = std::max(mScratchHeight, at.h);
        mScratch = SDL_CreateTexture(mRenderer, mFormat, SDL_TEXTUREACCESS_TARGET, mScratchWidth, mScratchHeight);
        if (mScratch) SDL_SetTextureBlendMode(mScratch, SDL_BLENDMODE_BLEND);
    }
    if (!mScratch) return false;
    SDL_Texture* output = SDL_GetRenderTarget(mRenderer);
    SDL_SetRenderTarget(mRenderer, mScratch);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(sdl, &blend);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_NONE);
    const SDL_Rect from{0, 0, at.w, at.h};
    copy(sdl, rects.from, from, SDL_Color{255, 255, 255, 255});
    SDL_SetTextureBlendMode(sdl, blend);
    SDL_SetRenderTarget(mRenderer, output);
    applyClip();
    copy(mScratch, from, at, rects.colour);
    return true;
}

void SdlRenderer::logDrawFailure(const char* reason) {
    if (mDrawFailureLogged) return;
    mDrawFailureLogged = true;
    Log::debug(kLogTag, "Cannot draw triangles: %s", reason);
}

void SdlRenderer::submit(SDL_Texture* sdl, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return;
    if (SDL_RenderGeometry(mRenderer, sdl, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0)
        logDrawFailure(SDL_GetError());
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    if (DrawingRecord* record = mStill.recording()) {
        record->addPushClip(worldRect);
        return;
    }
    mClips.push_back(toOutput(worldRect).within(mClips.back()));
    applyClip();
}

void SdlRenderer::popClip() {
    if (DrawingRecord* record = mStill.recording()) {
        record->addPopClip();
        return;
    }
    if (mClips.size() > 1) mClips.pop_back();
    applyClip();
}

}  // namespace platform
