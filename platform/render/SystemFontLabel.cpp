/*
 * Lays out and draws a text label in two stages. Layout runs at once whenever text, font, size or
 * dimensions change, so the content size is right straight after a setter. Pixels are made later,
 * when the texture is first asked for, so several changes between two frames cost one redraw. The
 * stages share the lines, their widths and the line height, and mTextureStale tells the second
 * that its picture is out of date.
 */
#include "platform/render/SystemFontLabel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Utf8.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/LineBreaker.h"
#include "platform/render/QuadList.h"
#include "platform/scene/Renderer.h"

namespace platform {
namespace {

// With room 100 and used 60 the starts are 0, 20 and 40. Content larger than the room gives a
// negative start when centred or aligned to the end: room 50 and used 60 gives -5 and -10.
float alignedStart(float room, float used, int code) {
    // 0: left or top, 1: centre, 2: right or bottom.
    return code == 0 ? 0 : code == 1 ? (room - used) / 2 : room - used;
}

}  // namespace

SystemFontLabel* SystemFontLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                         Size dimensions, HorizontalAlignment horizontal, VerticalAlignment vertical) {
    return autoreleased(new SystemFontLabel(text, fontName, fontSize, dimensions, horizontal, vertical));
}

SystemFontLabel::SystemFontLabel(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                                 HorizontalAlignment horizontal, VerticalAlignment vertical)
    : mText(text),
      mFontName(fontName),
      mFontSize(fontSize),
      mDimensions(dimensions),
      mHorizontal(horizontal),
      mVertical(vertical) {
    setAnchorPoint(Vec2{0.5f, 0.5f});
    relayout();
}

void SystemFontLabel::setString(const std::string& text) {
    if (text == mText) return;
    mText = text;
    relayout();
}

void SystemFontLabel::setFontName(const std::string& fontName) {
    if (fontName == mFontName) return;
    mFontName = fontName;
    relayout();
}

void SystemFontLabel::setFontSize(float fontSize) {
    if (fontSize == mFontSize) return;
    mFontSize = fontSize;
    relayout();
}

void SystemFontLabel::setDimensions(Size dimensions) {
    if (dimensions == mDimensions) return;
    mDimensions = dimensions;
    relayout();
}

void SystemFontLabel::setHorizontalAlignment(HorizontalAlignment alignment) {
    if (alignment == mHorizontal) return;
    mHorizontal = alignment;
    // Alignment moves lines inside an unchanged content size, so the layout stays valid and only
    // the picture is redrawn.
    mTextureStale = true;
}

void SystemFontLabel::setVerticalAlignment(VerticalAlignment alignment) {
    if (alignment == mVertical) return;
    mVertical = alignment;
    mTextureStale = true;
}

// Rebuilds everything derived from the text and font together. mLineWidths must keep one entry per
// line of mLines, because rasterise reads both with the same index.
void SystemFontLabel::relayout() {
    mLines.clear();
    mLineWidths.clear();
    mTextureStale = true;
    FontMetrics& metrics = FontMetrics::shared();
    // Without text or a face there are no lines, and the content size comes from the given
    // dimensions alone, or is 0.
    bool haveFace = !mText.empty() && metrics.hasFace(mFontName, mFontSize);
    mLineHeight = haveFace ? metrics.lineHeight(mFontName, mFontSize) : 0;
    if (haveFace) {
        // The breaker works on whole code points, so it cannot split a UTF-8 sequence, while the
        // metrics take UTF-8; hence the encoding for each measurement.
        auto measure = [&](const std::u32string& line) {
            return metrics.measure(mFontName, mFontSize, Utf8::encode(line));
        };
        for (const std::u32string& line : LineBreaker::split(Utf8::decode(mText), mDimensions.width, measure))
            mLines.push_back(Utf8::encode(line));
    }
    float widest = 0;
    for (const std::string& line : mLines) {
        mLineWidths.push_back(metrics.measure(mFontName, mFontSize, line));
        widest = std::max(widest, mLineWidths.back());
    }
    float textHeight = static_cast<float>(mLines.size()) * mLineHeight;
    // Each axis is decided separately: dimensions (200, 0) with two lines of height 20 give
    // 200x40.
    setContentSize(Size{mDimensions.width > 0 ? mDimensions.width : widest,
                        mDimensions.height > 0 ? mDimensions.height : textHeight});
}

Texture* SystemFontLabel::getTexture() {
    if (mTextureStale) rasterise();
    return mTexture.get();
}

void SystemFontLabel::rasterise() {
    // Cleared before the early return too, so an empty label is not worked out again at each draw.
    mTextureStale = false;
    Size size = getContentSize();
    // Rounded up so that a fractional last column or row is not cut off: 40.2 becomes 41.
    int width = static_cast<int>(std::ceil(size.width));
    int height = static_cast<int>(std::ceil(size.height));
    if (mLines.empty() || width <= 0 || height <= 0) {
        mTexture.reset();
        return;
    }

    // Starts fully transparent, so whatever the lines do not cover shows nothing.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    FontMetrics& metrics = FontMetrics::shared();
    float top = alignedStart(static_cast<float>(height), static_cast<float>(mLines.size()) * mLineHeight,
                             static_cast<int>(mVertical));
    for (std::size_t i = 0; i < mLines.size(); ++i) {
        FontMetrics::Bitmap line = metrics.rasterise(mFontName, mFontSize, mLines[i]);
        int x = static_cast<int>(
            std::lround(alignedStart(static_cast<float>(width), mLineWidths[i], static_cast<int>(mHorizontal))));
        // The exact position is rounded for each line, so errors do not add up: with a line height
        // of 14.4 from top 0, the lines start at 0, 14 and 29.
        int y = static_cast<int>(std::lround(top + static_cast<float>(i) * mLineHeight));
        // Copy the part of the line that falls inside the picture.
        int firstColumn = std::max(0, -x);
        int lastColumn = std::min(line.width, width - x);
        if (firstColumn >= lastColumn) continue;
        for (int row = std::max(0, -y); row < line.height && y + row < height; ++row) {
            const std::uint8_t* from =
                line.rgba.data() + (static_cast<std::size_t>(row) * line.width + firstColumn) * 4;
            std::uint8_t* to = pixels.data() + (static_cast<std::size_t>(y + row) * width + x + firstColumn) * 4;
            // Pixels are replaced, not blended: where two lines overlap, the later one wins, even
            // with its transparent pixels.
            std::memcpy(to, from, static_cast<std::size_t>(lastColumn - firstColumn) * 4);
        }
    }
    // The same texture object is refilled, so a pointer from getTexture stays valid across a
    // redraw while there is something to show.
    if (mTexture)
        mTexture->setPixels(width, height, std::move(pixels));
    else
        mTexture = Texture::create(width, height, std::move(pixels));
}

void SystemFontLabel::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Texture* texture = getTexture();
    if (!texture) return;
    // Pixel for pixel from the top left: the picture is the content size rounded up.
    float width = static_cast<float>(texture->getWidth());
    float height = static_cast<float>(texture->getHeight());
    // Local y grows upwards, so the extra part pixel goes below: content height 40.2 and a picture
    // of 41 put the bottom at -0.8 and the top at 40.2.
    Rect local(0, getContentSize().height - height, width, height);
    Color4B color{getColor().r, getColor().g, getColor().b, getOpacity()};
    renderer.drawTriangles(texture, QuadList::corners(nodeToWorld, local, {}, color), QuadList::kQuadIndices);
}

}  // namespace platform
