#include "platform/backends/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/GLView.h"

namespace platform {

namespace {
constexpr const char* kLogTag = "SdlRenderer";
}

// What a texture's backend slot holds: the SDL copy, or none when the upload failed (so
// that the failure is logged once, and tried again only when the pixels change).
struct SdlRenderer::Upload {
    SdlRenderer* owner;
    Texture* texture;
    SDL_Texture* sdl;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const GLView& view) : mRenderer(renderer), mView(view) {
    takeViewport();
}

SdlRenderer::~SdlRenderer() {
    // Releasing a slot runs releaseUpload, which takes the upload out of mLive.
    const std::vector<Upload*> live(mLive.begin(), mLive.end());
    for (Upload* upload : live) upload->texture->releaseBackendHandle();
}

void SdlRenderer::releaseUpload(void* handle) {
    auto* upload = static_cast<Upload*>(handle);
    upload->owner->mLive.erase(upload);
    if (upload->sdl) SDL_DestroyTexture(upload->sdl);
    delete upload;
}

SdlRenderer::Upload* SdlRenderer::uploadFor(Texture& texture) {
    if (void* handle = texture.getBackendHandle(this)) return static_cast<Upload*>(handle);

    auto* upload = new Upload{this, &texture, nullptr};
    SDL_RendererInfo info;
    const Uint32 format = SDL_GetRendererInfo(mRenderer, &info) == 0 && info.num_texture_formats > 0
                              ? info.texture_formats[0]
                              : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
    const int width = texture.getWidth(), height = texture.getHeight();
    SDL_Texture* sdl = SDL_CreateTexture(mRenderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    bool ok = sdl != nullptr;
    if (ok) {
        // The renderer's own format draws fastest; the conversion keeps the alpha straight.
        const int pitch = width * 4;
        mConverted.resize(static_cast<std::size_t>(pitch) * height);
        ok = SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, texture.getPixels().data(), pitch, format,
                               mConverted.data(), pitch) == 0 &&
             SDL_UpdateTexture(sdl, nullptr, mConverted.data(), pitch) == 0 &&
             SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND) == 0;
    }
    if (ok) {
        SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
        upload->sdl = sdl;
        ++mUploads;
    } else {
        Log::debug(kLogTag, "Cannot upload texture %s (%dx%d): %s",
                   texture.getPath().empty() ? "made in memory" : texture.getPath().c_str(), width, height,
                   SDL_GetError());
        if (sdl) SDL_DestroyTexture(sdl);
    }
    texture.setBackendHandle(this, upload, &releaseUpload);
    mLive.insert(upload);
    return upload;
}

void SdlRenderer::takeViewport() {
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(mRenderer, &outputWidth, &outputHeight);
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

    const Size world = mView.hasDesignResolution() ? mView.getDesignResolutionSize() : frame;
    mClips.assign(1, toOutput(Rect(0, 0, world.width, world.height)));
}

SdlRenderer::PixelRect SdlRenderer::toOutput(const Rect& worldRect) const {
    const int left = static_cast<int>(std::lround(mOffsetX + worldRect.minX() * mScaleX));
    const int right = static_cast<int>(std::lround(mOffsetX + worldRect.maxX() * mScaleX));
    const int top = static_cast<int>(std::lround(mOffsetY - worldRect.maxY() * mScaleY));
    const int bottom = static_cast<int>(std::lround(mOffsetY - worldRect.minY() * mScaleY));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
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
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    applyClip();
}

void SdlRenderer::endFrame() {
    mClips.resize(1);
    SDL_RenderPresent(mRenderer);
}

void SdlRenderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.size() < 3 || mClips.back().w == 0 || mClips.back().h == 0) return;
    SDL_Texture* sdl = nullptr;
    if (texture) {
        sdl = uploadFor(*texture)->sdl;
        if (!sdl) return;
    }
    mVertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        mVertices[i] = SDL_Vertex{SDL_FPoint{mOffsetX + v.x * mScaleX, mOffsetY - v.y * mScaleY},
                                  SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a}, SDL_FPoint{v.u, v.v}};
    }
    const int count = static_cast<int>(indices.size() - indices.size() % 3);
    if (SDL_RenderGeometry(mRenderer, sdl, mVertices.data(), static_cast<int>(mVertices.size()), indices.data(),
                           count) != 0 &&
        !mDrawFailureLogged) {
        mDrawFailureLogged = true;
        Log::debug(kLogTag, "Cannot draw triangles: %s", SDL_GetError());
    }
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    const PixelRect wanted = toOutput(worldRect);
    const PixelRect& below = mClips.back();
    const int left = std::max(wanted.x, below.x), top = std::max(wanted.y, below.y);
    const int right = std::min(wanted.x + wanted.w, below.x + below.w);
    const int bottom = std::min(wanted.y + wanted.h, below.y + below.h);
    mClips.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
    applyClip();
}

void SdlRenderer::popClip() {
    if (mClips.size() > 1) mClips.pop_back();
    applyClip();
}

}  // namespace platform
