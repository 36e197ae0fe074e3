/*
 * Records a picture as a list of steps and replays it through one SDL renderer. Textures come from
 * upload first, because the steps keep the bare SDL pointers it returns. The add calls append
 * steps, and draw replays them in that order without changing them, so one recording serves any
 * number of frames. The textures are destroyed with the object, so the renderer has to outlive it.
 */
#include "bench/RawPicture.h"

#include "platform/render/Texture.h"

namespace bench {

RawPicture::~RawPicture() {
    for (const auto& [texture, sdl] : mTextures) SDL_DestroyTexture(sdl);
}

SDL_Texture* RawPicture::upload(const platform::Texture& texture) {
    // Textures are matched by address, so a platform texture has to stay alive while further
    // uploads are made.
    for (const auto& [known, sdl] : mTextures)
        if (known == &texture) return sdl;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(mRenderer, &info);
    // Converting once to the renderer's first listed format keeps that work out of the drawing.
    // The row length of width * 4 needs a format of four bytes a pixel.
    const Uint32 format = info.texture_formats[0];
    const int width = texture.getWidth(), height = texture.getHeight();
    std::vector<Uint8> pixels(texture.getPixels().size());
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, texture.getPixels().data(), width * 4, format,
                      pixels.data(), width * 4);
    SDL_Texture* sdl = SDL_CreateTexture(mRenderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(sdl, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeNearest);
    mTextures.emplace_back(&texture, sdl);
    return sdl;
}

void RawPicture::addGeometry(SDL_Texture* texture, std::vector<SDL_Vertex> vertices, std::vector<int> indices) {
    mSteps.push_back({texture, std::move(vertices), std::move(indices)});
}

void RawPicture::addFill(SDL_Rect rect, SDL_Color colour) { mSteps.push_back({nullptr, {}, {}, rect, colour}); }

void RawPicture::addCopy(SDL_Texture* texture, SDL_Rect from, SDL_Rect to) {
    mSteps.push_back({texture, {}, {}, to, {}, from});
}

void RawPicture::draw() const {
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    // This mode applies to the fills; copies and geometry blend by the mode set on their texture
    // in upload.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    for (const Step& step : mSteps) {
        // Which fields are set tells the kind of step: no vertices but a texture is a copy,
        // neither is a fill, and anything with vertices is geometry.
        if (step.vertices.empty() && step.texture) {
            SDL_RenderCopy(mRenderer, step.texture, &step.from, &step.fill);
        } else if (step.vertices.empty()) {
            SDL_SetRenderDrawColor(mRenderer, step.colour.r, step.colour.g, step.colour.b, step.colour.a);
            SDL_RenderFillRect(mRenderer, &step.fill);
        } else {
            SDL_RenderGeometry(mRenderer, step.texture, step.vertices.data(), static_cast<int>(step.vertices.size()),
                               step.indices.data(), static_cast<int>(step.indices.size()));
        }
    }
    SDL_RenderPresent(mRenderer);
}

}  // namespace bench
