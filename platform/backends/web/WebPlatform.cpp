/*
 * Puts the browser's decoder and text backend in the shared slots.
 */
#include "platform/backends/web/WebPlatform.h"

#include "platform/render/FontMetrics.h"
#include "platform/render/TextureCache.h"

namespace platform {

// Read before the body replaces it.
WebPlatform::WebPlatform() : mPreviousDecoder(TextureCache::shared().getDecoder()) {
    TextureCache::shared().setDecoder(&mDecoder);
    FontMetrics::setShared(&mFonts);
}

WebPlatform::~WebPlatform() {
    // Each slot is restored only if it still holds this object's piece.
    if (&FontMetrics::shared() == &mFonts) FontMetrics::setShared(nullptr);
    if (TextureCache::shared().getDecoder() == &mDecoder) TextureCache::shared().setDecoder(mPreviousDecoder);
}

}  // namespace platform
