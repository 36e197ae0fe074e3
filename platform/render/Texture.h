#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

// A picture in memory: width x height RGBA pixels, 4 bytes each, top row first. A
// backend that draws it keeps its own copy (a GPU texture, say) in the texture's
// backend slot, created on first use and released with the texture or when the pixels
// change.
class Texture : public Ref {
public:
    using BackendDeleter = void (*)(void* handle);

    // The longest side a picture may have: the largest texture the phones' GPUs take (SDL's
    // software renderer states no limit of its own). A file claiming more is refused as it
    // is read, before its pixels are made.
    static constexpr int kMaxSide = 16384;

    // Autoreleased; nullptr when the pixel count does not match the size.
    static Texture* create(int width, int height, std::vector<std::uint8_t> rgba, std::string path = {});
    ~Texture() override;

    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    Size getContentSize() const { return {static_cast<float>(mWidth), static_cast<float>(mHeight)}; }
    const std::vector<std::uint8_t>& getPixels() const { return mPixels; }
    // Whether no pixel lets anything beneath show through (a renderer may copy it unblended).
    bool isOpaque() const;
    // The file it was read from; empty for a texture made in memory.
    const std::string& getPath() const { return mPath; }

    // A number that no other texture and no earlier picture of this one had: it changes
    // whenever the pixels do.
    std::uint64_t getVersion() const { return mVersion; }

    // Replaces the picture (a label redrawn with new text); drops the backend's copy.
    // Returns false, changing nothing, when the pixel count does not match the size.
    bool setPixels(int width, int height, std::vector<std::uint8_t> rgba);

    // The backend's copy, if `owner` (the backend object that made it) made one.
    void* getBackendHandle(const void* owner) const { return owner == mBackendOwner ? mBackendHandle : nullptr; }
    // Stores a backend's copy, releasing the previous one whoever made it.
    void setBackendHandle(const void* owner, void* handle, BackendDeleter deleter);
    void releaseBackendHandle();

private:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string path);

    int mWidth;
    int mHeight;
    std::vector<std::uint8_t> mPixels;
    std::string mPath;
    std::uint64_t mVersion;
    const void* mBackendOwner = nullptr;
    void* mBackendHandle = nullptr;
    BackendDeleter mBackendDeleter = nullptr;
};

}  // namespace platform
