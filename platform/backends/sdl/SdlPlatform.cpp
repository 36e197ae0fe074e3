/*
 * Puts its own decoder and fonts into the shared slots; on destruction it gives up a slot only if
 * that slot still holds this object's piece.
 */
#include "platform/backends/sdl/SdlPlatform.h"

#include "platform/render/FontMetrics.h"
#include "platform/render/TextureCache.h"

namespace platform {

SdlPlatform::SdlPlatform() : mPreviousDecoder(TextureCache::shared().getDecoder()) {
    TextureCache::shared().setDecoder(&mDecoder);
    FontMetrics::setShared(&mFonts);
}

SdlPlatform::~SdlPlatform() {
    if (&FontMetrics::shared() == &mFonts) FontMetrics::setShared(nullptr);
    if (TextureCache::shared().getDecoder() == &mDecoder) TextureCache::shared().setDecoder(mPreviousDecoder);
}

}  // namespace platform
