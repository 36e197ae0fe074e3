/*
 * Keeps a texture and the framebuffer that draws into it as a pair. Both creation and recovery
 * after a lost context go through make, which leaves the new framebuffer bound when it succeeds. A
 * name of 0 means nothing is held, so release can run at any stage.
 */
#include "platform/backends/gles/GlesOffscreenTarget.h"

#include <GLES2/gl2.h>

#include "platform/base/Log.h"

namespace platform {

namespace {
constexpr const char* kLogTag = "GlesOffscreenTarget";
}  // namespace

std::unique_ptr<GlesOffscreenTarget> GlesOffscreenTarget::create(int width, int height) {
    std::unique_ptr<GlesOffscreenTarget> target(new GlesOffscreenTarget(width, height));
    if (!target->make()) return nullptr;
    return target;
}

GlesOffscreenTarget::~GlesOffscreenTarget() { release(); }

void GlesOffscreenTarget::release() {
    if (mFramebuffer) glDeleteFramebuffers(1, &mFramebuffer);
    if (mTexture) glDeleteTextures(1, &mTexture);
    mFramebuffer = mTexture = 0;
}

bool GlesOffscreenTarget::make() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (mWidth <= 0 || mHeight <= 0 || mWidth > largest || mHeight > largest) {
        Log::debug(kLogTag, "Cannot make a %dx%d picture (the GL's limit is %d)", mWidth, mHeight, largest);
        return false;
    }
    glGenTextures(1, &mTexture);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    // The default minifying filter needs mipmaps, which this texture has none of, and GL ES 2
    // requires clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null pixels reserve the storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, mWidth, mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &mFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture, 0);
    if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE) {
        Log::debug(kLogTag, "Cannot make a %dx%d picture: framebuffer status 0x%04x", mWidth, mHeight, status);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        release();
        return false;
    }
    return true;
}

void GlesOffscreenTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer); }

bool GlesOffscreenTarget::contextRestored() {
    // The old names must not be deleted here: in the new context the same numbers may belong to
    // other objects.
    forget();
    return make();
}

}  // namespace platform
