#include "platform/backends/gles/GlesRenderer.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/backends/gles/FramebufferPixels.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/GLView.h"

namespace platform {

namespace {

constexpr const char* kLogTag = "GlesRenderer";
// The header keeps GL's names as plain unsigned integers.
static_assert(std::is_same_v<GLuint, unsigned> && std::is_same_v<GLushort, std::uint16_t>);
constexpr std::size_t kMostBatchedVertices = std::numeric_limits<GLushort>::max();

// Output pixels come in with the origin top left and leave as clip coordinates.
constexpr const char* kColouredVertex = R"(
attribute vec2 aPosition;
attribute vec4 aColor;
uniform vec2 uOutput;
varying vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = vec4(aPosition.x * 2.0 / uOutput.x - 1.0, 1.0 - aPosition.y * 2.0 / uOutput.y, 0.0, 1.0);
}
)";

constexpr const char* kColouredFragment = R"(
precision mediump float;
varying vec4 vColor;
void main() { gl_FragColor = vColor; }
)";

constexpr const char* kTexturedVertex = R"(
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aTexCoord;
uniform vec2 uOutput;
varying vec4 vColor;
varying vec2 vTexCoord;
void main() {
    vColor = aColor;
    vTexCoord = aTexCoord;
    gl_Position = vec4(aPosition.x * 2.0 / uOutput.x - 1.0, 1.0 - aPosition.y * 2.0 / uOutput.y, 0.0, 1.0);
}
)";

constexpr const char* kTexturedFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec4 vColor;
varying vec2 vTexCoord;
void main() { gl_FragColor = texture2D(uTexture, vTexCoord) * vColor; }
)";

// The whole pixel nearest a corner, as the software renderer places it.
float nearestPixel(float v) { return std::floor(v + 0.5f); }

}  // namespace

// What a texture's backend slot holds: its GL texture, none when the upload failed (so that
// the failure is logged once, and tried again only when the pixels change).
struct GlesRenderer::Upload {
    GlesRenderer* owner;
    Texture* texture;
    GLuint name = 0;
    bool opaque = false;
};

std::unique_ptr<GlesRenderer> GlesRenderer::create(const GLView& view, int outputWidth, int outputHeight) {
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        Log::debug(kLogTag, "No GL ES context is current: nothing can be drawn with it");
        return nullptr;
    }
    std::unique_ptr<GlesRenderer> renderer(new GlesRenderer(view, outputWidth, outputHeight));
    if (!renderer->buildPrograms()) return nullptr;
    return renderer;
}

GlesRenderer::GlesRenderer(const GLView& view, int outputWidth, int outputHeight)
    : mView(view), mOutputWidth(outputWidth), mOutputHeight(outputHeight) {}

GlesRenderer::~GlesRenderer() {
    // Releasing a slot runs releaseUpload, which takes the upload out of mLive.
    const std::vector<Upload*> live(mLive.begin(), mLive.end());
    for (Upload* upload : live) upload->texture->releaseBackendHandle();
    if (!mContextGone) {
        const GLuint buffers[] = {mVertexBuffer, mIndexBuffer};
        glDeleteBuffers(2, buffers);
    } else {
        mColoured.forget();
        mTextured.forget();
    }
}

bool GlesRenderer::buildPrograms() {
    std::string error;
    if (!mColoured.build(kColouredVertex, kColouredFragment, {"aPosition", "aColor"}, error) ||
        !mTextured.build(kTexturedVertex, kTexturedFragment, {"aPosition", "aColor", "aTexCoord"}, error)) {
        Log::debug(kLogTag, "Cannot draw with GL ES: %s", error.c_str());
        return false;
    }
    mColouredOutput = mColoured.uniform("uOutput");
    mTexturedOutput = mTextured.uniform("uOutput");
    mTexturedSampler = mTextured.uniform("uTexture");
    mContext = eglGetCurrentContext();
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &mMaxTextureSize);
    return true;
}

void GlesRenderer::contextLost() {
    mContextGone = true;
    const std::vector<Upload*> live(mLive.begin(), mLive.end());
    for (Upload* upload : live) upload->texture->releaseBackendHandle();
    mColoured.forget();
    mTextured.forget();
    mVertexBuffer = mIndexBuffer = 0;
    mBatch.clear();
    mBatchIndices.clear();
    forgetPicture();
}

bool GlesRenderer::contextRestored() {
    contextLost();
    mContextGone = false;
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        Log::debug(kLogTag, "No GL ES context is current: nothing can be drawn with it");
        mContextGone = true;
        return false;
    }
    return buildPrograms();
}

bool GlesRenderer::madeInCurrentContext() const {
    if (mContextGone || eglGetCurrentContext() != mContext) return false;
    // A context made after the old one was destroyed may come at its address: the program
    // under this renderer's name must still be its own, its attribute and uniform in place.
    const GLuint program = mTextured.name();
    const bool own = glIsProgram(program) && glGetAttribLocation(program, "aTexCoord") == 2 &&
                     glGetUniformLocation(program, "uOutput") == mTexturedOutput;
    while (glGetError() != GL_NO_ERROR) {
    }
    return own;
}

void GlesRenderer::setOutputSize(int width, int height) {
    mOutputWidth = width;
    mOutputHeight = height;
}

void GlesRenderer::releaseUpload(void* handle) {
    auto* upload = static_cast<Upload*>(handle);
    GlesRenderer* owner = upload->owner;
    if (upload->name && upload->name == owner->mBatchTexture) owner->flush();
    owner->mLive.erase(upload);
    if (upload->name && !owner->mContextGone) glDeleteTextures(1, &upload->name);
    delete upload;
}

GlesRenderer::Upload* GlesRenderer::uploadFor(Texture& texture) {
    if (void* handle = texture.getBackendHandle(this)) return static_cast<Upload*>(handle);
    auto* upload = new Upload{this, &texture};
    upload->name = makeTexture(texture);
    upload->opaque = texture.isOpaque();
    texture.setBackendHandle(this, upload, &releaseUpload);
    mLive.insert(upload);
    return upload;
}

unsigned GlesRenderer::makeTexture(const Texture& texture) {
    const int width = texture.getWidth(), height = texture.getHeight();
    const char* name = texture.getPath().empty() ? "made in memory" : texture.getPath().c_str();
    if (width > mMaxTextureSize || height > mMaxTextureSize) {
        Log::debug(kLogTag, "Cannot upload texture %s (%dx%d): larger than the GL's limit of %d", name, width,
                   height, mMaxTextureSize);
        return 0;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Nearest texels, as the software renderer samples: a picture at its own size is exact.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Pictures of any size have no mipmaps and must be clamped in GL ES 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.getPixels().data());
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::debug(kLogTag, "Cannot upload texture %s (%dx%d): GL error 0x%04x", name, width, height, error);
        glDeleteTextures(1, &id);
        return 0;
    }
    ++mUploads;
    return id;
}

void GlesRenderer::takeViewport() {
    Size frame = mView.getFrameSize();
    if (frame.width <= 0 || frame.height <= 0)
        frame = {static_cast<float>(mOutputWidth), static_cast<float>(mOutputHeight)};
    // Output pixels per frame pixel: more than 1 on a high-density display.
    const float densityX = frame.width > 0 ? mOutputWidth / frame.width : 1;
    const float densityY = frame.height > 0 ? mOutputHeight / frame.height : 1;
    const Rect port = mView.hasDesignResolution() ? mView.getViewPortRect() : Rect(0, 0, frame.width, frame.height);
    mScaleX = mView.getScaleX() * densityX;
    mScaleY = mView.getScaleY() * densityY;
    mOffsetX = port.minX() * densityX;
    mOffsetY = static_cast<float>(mOutputHeight) - port.minY() * densityY;

    const Size world = mView.hasDesignResolution() ? mView.getDesignResolutionSize() : frame;
    mClips.assign(1, toOutput(Rect(0, 0, world.width, world.height)));
}

PixelRect GlesRenderer::toOutput(const Rect& worldRect) const {
    const int left = static_cast<int>(std::lround(mOffsetX + worldRect.minX() * mScaleX));
    const int right = static_cast<int>(std::lround(mOffsetX + worldRect.maxX() * mScaleX));
    const int top = static_cast<int>(std::lround(mOffsetY - worldRect.maxY() * mScaleY));
    const int bottom = static_cast<int>(std::lround(mOffsetY - worldRect.minY() * mScaleY));
    return PixelRect::between(left, top, right, bottom);
}

void GlesRenderer::applyClip() {
    const PixelRect& clip = mClips.back();
    // GL counts scissor rows from the bottom.
    glScissor(clip.x, mOutputHeight - (clip.y + clip.h), clip.w, clip.h);
}

void GlesRenderer::beginFrame() {
    takeViewport();
    mBatch.clear();
    mBatchIndices.clear();
    // The context may be shared with others' drawing (the JVM window's panel flips its
    // pictures with GL): every state a frame relies on is set here.
    glViewport(0, 0, mOutputWidth, mOutputHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // Straight alpha over what is there, as SDL blends: the colour by the source's alpha,
    // the alpha kept as coverage.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    applyClip();
}

void GlesRenderer::endFrame() {
    // A frame with no still part ends the last one's: its picture and textures go.
    if (mStill.recording())
        mStill.draw(*this, *this);
    else
        dropStill();
    flush();
    mClips.resize(1);
    // Whoever shares the context may draw from memory, which a bound buffer would redirect.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void GlesRenderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (DrawingRecord* record = mStill.recording()) {
        record->addTriangles(texture, vertices, indices);
        return;
    }
    if (indices.size() < 3 || mClips.back().w == 0 || mClips.back().h == 0 || mContextGone) return;
    const std::span<const int> whole = indices.first(indices.size() - indices.size() % 3);
    unsigned largest = 0;
    for (int i : whole) largest = std::max(largest, static_cast<unsigned>(i));
    if (largest >= vertices.size() || vertices.size() > kMostBatchedVertices) {
        if (!mDrawFailureLogged)
            Log::debug(kLogTag, "Cannot draw triangles: %s",
                       largest >= vertices.size() ? "an index past the vertices" : "too many vertices in one draw");
        mDrawFailureLogged = true;
        return;
    }
    Upload* upload = texture ? uploadFor(*texture) : nullptr;
    if (upload && !upload->name) return;

    bool opaque = true;
    for (const Vertex& v : vertices) opaque = opaque && v.color.a == 255;
    // Opaque colour over an opaque picture (or none) is copied: the same pixels, no blending.
    const bool blends = !(opaque && (!upload || upload->opaque));
    const GLuint name = upload ? upload->name : 0;
    if (name != mBatchTexture || blends != mBatchBlends || mBatch.size() + vertices.size() > kMostBatchedVertices)
        flush();
    mBatchTexture = name;
    mBatchBlends = blends;

    const auto base = static_cast<GLushort>(mBatch.size());
    for (const Vertex& v : vertices)
        mBatch.push_back({nearestPixel(mOffsetX + v.x * mScaleX), nearestPixel(mOffsetY - v.y * mScaleY), v.color.r,
                          v.color.g, v.color.b, v.color.a, v.u, v.v});
    for (int i : whole) mBatchIndices.push_back(static_cast<GLushort>(base + i));
}

void GlesRenderer::flush() {
    if (mBatchIndices.empty() || mContextGone) {
        mBatch.clear();
        mBatchIndices.clear();
        return;
    }
    const GlesProgram& program = mBatchTexture ? mTextured : mColoured;
    glUseProgram(program.name());
    glUniform2f(mBatchTexture ? mTexturedOutput : mColouredOutput, static_cast<float>(mOutputWidth),
                static_cast<float>(mOutputHeight));
    if (mBatchTexture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mBatchTexture);
        glUniform1i(mTexturedSampler, 0);
    }
    if (mBatchBlends)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);

    // Both go through buffer objects (WebGL takes no arrays from memory), each filled anew
    // per batch: glBufferData gives the buffer fresh storage, so a batch never waits for
    // the GL to finish drawing the last one from it.
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mBatch.size() * sizeof(GlVertex)), mBatch.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mBatchIndices.size() * sizeof(GLushort)),
                 mBatchIndices.data(), GL_STREAM_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(GlVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, r)));
    if (mBatchTexture) {
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(GlVertex, u)));
    } else {
        glDisableVertexAttribArray(2);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mBatchIndices.size()), GL_UNSIGNED_SHORT, nullptr);
    mBatch.clear();
    mBatchIndices.clear();
}

void GlesRenderer::pushClip(const Rect& worldRect) {
    if (DrawingRecord* record = mStill.recording()) {
        record->addPushClip(worldRect);
        return;
    }
    flush();
    mClips.push_back(toOutput(worldRect).within(mClips.back()));
    applyClip();
}

void GlesRenderer::popClip() {
    if (DrawingRecord* record = mStill.recording()) {
        record->addPopClip();
        return;
    }
    flush();
    if (mClips.size() > 1) mClips.pop_back();
    applyClip();
}

void GlesRenderer::finish() {
    flush();
    glFinish();
}

std::vector<std::uint8_t> GlesRenderer::readPixels() {
    flush();
    return framebufferPixels(mOutputWidth, mOutputHeight);
}

}  // namespace platform
