#pragma once

#include <map>
#include <string>

#include "platform/base/RefPtr.h"
#include "platform/render/Texture.h"

namespace platform {

class ImageDecoder;

// Image files loaded as textures, once per file: two names that lead to the same full
// path (through the file utilities) share one texture. The cache keeps a reference to
// every texture it loaded until it is purged.
class TextureCache {
public:
    static TextureCache& shared();

    // The texture of an image file, loaded on first use; nullptr, with one log line, when
    // the file cannot be read or decoded. Not autoreleased: the cache owns it.
    Texture* addImage(const std::string& file);
    // A texture already loaded from `file`, or nullptr.
    Texture* getTexture(const std::string& file) const;

    // How many textures the cache holds.
    std::size_t getTextureCount() const { return mTextures.size(); }

    void removeTexture(const Texture* texture);
    void removeAllTextures();

    // The decoder used for image files (not owned); nullptr leaves the cache unable to load.
    void setDecoder(ImageDecoder* decoder) { mDecoder = decoder; }
    ImageDecoder* getDecoder() const { return mDecoder; }

private:
    std::map<std::string, RefPtr<Texture>> mTextures;  // by full path
    ImageDecoder* mDecoder = nullptr;
};

}  // namespace platform
