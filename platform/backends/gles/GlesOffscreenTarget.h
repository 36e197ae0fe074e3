#pragma once

#include <memory>

namespace platform {

// A picture of the current GL ES context to draw into: a framebuffer object whose colour
// is a texture, so that what was drawn can be read back or drawn again as a texture. Bound
// while it is drawn into; made again in a new context after the old one was lost.
class GlesOffscreenTarget {
public:
    // nullptr, with one log line, when the size is not positive or larger than the GL's
    // limit, or the framebuffer is incomplete.
    static std::unique_ptr<GlesOffscreenTarget> create(int width, int height);
    ~GlesOffscreenTarget();
    GlesOffscreenTarget(const GlesOffscreenTarget&) = delete;
    GlesOffscreenTarget& operator=(const GlesOffscreenTarget&) = delete;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    unsigned texture() const { return mTexture; }  // a GL texture name

    // Drawing and reading go to this picture from now on.
    void bind() const;
    // The context that held it is gone: makes it again, blank, in the one now current and
    // binds it; false, with one log line, when it cannot.
    bool contextRestored();
    // The context that held it is gone: forgets its names, so that going deletes nothing.
    void forget() { mFramebuffer = mTexture = 0; }

private:
    GlesOffscreenTarget(int width, int height) : mWidth(width), mHeight(height) {}
    bool make();
    void release();

    int mWidth;
    int mHeight;
    unsigned mFramebuffer = 0;
    unsigned mTexture = 0;
};

}  // namespace platform
