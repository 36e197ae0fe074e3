/*
 * Turns image file names into shared textures: a name is resolved to its full path, looked up, and
 * on a miss read, decoded and stored under that path. Lookups resolve names the same way, so they
 * find what a load stored. Failed loads store nothing, so the next request tries again.
 */
#include "platform/render/TextureCache.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/render/ImageDecoder.h"

namespace platform {

namespace {
constexpr const char* kTag = "TextureCache";
}

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& file) {
    std::string path = FileUtils::shared().fullPathForFilename(file);
    // Looked up before the decoder is needed, so loaded pictures are still served when none is
    // installed.
    if (auto known = mTextures.find(path); known != mTextures.end()) return known->second.get();

    std::vector<unsigned char> bytes;
    if (!FileUtils::shared().getFileData(path, bytes)) {
        Log::debug(kTag, "cannot read image %s", file.c_str());
        return nullptr;
    }
    if (!mDecoder) {
        Log::debug(kTag, "no image decoder installed to read %s", file.c_str());
        return nullptr;
    }
    ImageDecoder::Image image;
    std::string why;
    Texture* texture = mDecoder->decode(bytes, image, why)
                           ? Texture::create(image.width, image.height, std::move(image.rgba), path)
                           : nullptr;
    if (!texture) {
        // The reason can be empty when decoding succeeded but Texture::create refused the pixel
        // count.
        Log::debug(kTag, "cannot decode image %s: %s", file.c_str(), why.empty() ? "its pixels do not fit its size" : why.c_str());
        return nullptr;
    }
    // The new texture is autoreleased; this reference keeps it beyond the next pool drain.
    mTextures[path] = texture;
    return texture;
}

Texture* TextureCache::getTexture(const std::string& file) const {
    auto found = mTextures.find(FileUtils::shared().fullPathForFilename(file));
    return found == mTextures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(const Texture* texture) {
    // Drops only the cache's reference; a later addImage of that file loads a new texture.
    std::erase_if(mTextures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeAllTextures() { mTextures.clear(); }

}  // namespace platform
