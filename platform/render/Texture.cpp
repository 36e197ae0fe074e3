/*
 * Keeps a picture's pixels together with at most one backend copy and a version number. Creating
 * and replacing pass the same size check before anything is stored, so byte count and size agree.
 * A replacement releases the backend copy, then takes the next number from a counter shared by all
 * textures.
 */
#include "platform/render/Texture.h"

#include <utility>

namespace platform {

namespace {
bool sizeMatches(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // A 2 x 3 picture needs 24 bytes. The cast makes the product a size_t, where a negative side
    // would wrap, hence the sign checks first.
    return width >= 0 && height >= 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
}

// Pictures are made and changed on the one thread that draws.
std::uint64_t nextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

Texture* Texture::create(int width, int height, std::vector<std::uint8_t> rgba, std::string path) {
    if (!sizeMatches(width, height, rgba)) return nullptr;
    return autoreleased(new Texture(width, height, std::move(rgba), std::move(path)));
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string path)
    : mWidth(width), mHeight(height), mPixels(std::move(rgba)), mPath(std::move(path)), mVersion(nextVersion()) {}

Texture::~Texture() { releaseBackendHandle(); }

bool Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (!sizeMatches(width, height, rgba)) return false;
    releaseBackendHandle();
    mWidth = width;
    mHeight = height;
    mPixels = std::move(rgba);
    mVersion = nextVersion();
    return true;
}

void Texture::setBackendHandle(const void* owner, void* handle, BackendDeleter deleter) {
    releaseBackendHandle();
    mBackendOwner = owner;
    mBackendHandle = handle;
    mBackendDeleter = deleter;
}

void Texture::releaseBackendHandle() {
    if (mBackendHandle && mBackendDeleter) mBackendDeleter(mBackendHandle);
    // Cleared fields make a second release do nothing, as when the destructor follows an explicit
    // call.
    mBackendOwner = nullptr;
    mBackendHandle = nullptr;
    mBackendDeleter = nullptr;
}

// Tests bytes 3, 7, 11 and so on; a picture without pixels counts as opaque.
bool Texture::isOpaque() const {
    // A transparent pixel, when there is one, is usually among the first.
    for (std::size_t alpha = 3; alpha < mPixels.size(); alpha += 4)
        if (mPixels[alpha] != 255) return false;
    return true;
}

}  // namespace platform
