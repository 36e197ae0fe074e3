#include "platform/render/SystemFontLabel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/FontMetrics.h"
#include "platform/render/Renderer.h"
#include "platform/base/Utf8.h"

namespace platform {
namespace {

float alignedStart(float room, float used, int code) {
    // 0: left or top, 1: centre, 2: right or bottom.
    return code == 0 ? 0 : code == 1 ? (room - used) / 2 : room - used;
}

}  // namespace

SystemFontLabel* SystemFontLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                         Size dimensions, HorizontalAlignment horizontal, VerticalAlignment vertical) {
    auto* label = new SystemFontLabel(text, fontName, fontSize, dimensions, horizontal, vertical);
    label->autorelease();
    return label;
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
    mTextureStale = true;
}

void SystemFontLabel::setVerticalAlignment(VerticalAlignment alignment) {
    if (alignment == mVertical) return;
    mVertical = alignment;
    mTextureStale = true;
}

float SystemFontLabel::measure(const std::u32string& text) const {
    return FontMetrics::shared().measure(mFontName, mFontSize, Utf8::encode(text));
}

void SystemFontLabel::relayout() {
    mLines.clear();
    mLineWidths.clear();
    mTextureStale = true;
    FontMetrics& metrics = FontMetrics::shared();
    bool haveFace = !mText.empty() && metrics.hasFace(mFontName, mFontSize);
    mLineHeight = haveFace ? metrics.lineHeight(mFontName, mFontSize) : 0;
    if (haveFace) {
        std::u32string text = Utf8::decode(mText);
        std::size_t start = 0;
        while (true) {
            std::size_t end = text.find(U'\n', start);
            wrapParagraph(text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start));
            if (end == std::u32string::npos) break;
            start = end + 1;
        }
    }
    float widest = 0;
    for (const std::string& line : mLines) {
        mLineWidths.push_back(metrics.measure(mFontName, mFontSize, line));
        widest = std::max(widest, mLineWidths.back());
    }
    float textHeight = static_cast<float>(mLines.size()) * mLineHeight;
    setContentSize(Size{mDimensions.width > 0 ? mDimensions.width : widest,
                        mDimensions.height > 0 ? mDimensions.height : textHeight});
}

void SystemFontLabel::wrapParagraph(const std::u32string& paragraph) {
    float limit = mDimensions.width;
    if (limit <= 0) {
        mLines.push_back(Utf8::encode(paragraph));
        return;
    }
    std::u32string line;
    bool pushed = false;
    auto push = [&](const std::u32string& text) {
        mLines.push_back(Utf8::encode(text));
        pushed = true;
    };
    std::size_t i = 0;
    const std::size_t n = paragraph.size();
    while (i < n) {
        std::size_t wordStart = i;
        while (wordStart < n && paragraph[wordStart] == U' ') ++wordStart;
        if (wordStart == n) break;  // blanks at the end of a paragraph take no room
        std::size_t wordEnd = wordStart;
        while (wordEnd < n && paragraph[wordEnd] != U' ') ++wordEnd;
        std::u32string word = paragraph.substr(wordStart, wordEnd - wordStart);

        std::u32string longer = line + paragraph.substr(i, wordStart - i) + word;
        if (measure(longer) <= limit) {
            line = longer;
            i = wordEnd;
        } else if (!line.empty()) {
            // The word starts the next line; the blanks before it are the break.
            push(line);
            line.clear();
            i = wordStart;
        } else if (measure(word) <= limit) {
            line = word;
            i = wordEnd;
        } else {
            // Longer than a whole line: as many characters as fit, at least one.
            std::size_t fit = 1;
            while (fit < word.size() && measure(word.substr(0, fit + 1)) <= limit) ++fit;
            push(word.substr(0, fit));
            i = wordStart + fit;
        }
    }
    if (!line.empty() || !pushed) push(line);
}

Texture* SystemFontLabel::getTexture() {
    if (mTextureStale) rasterise();
    return mTexture.get();
}

void SystemFontLabel::rasterise() {
    mTextureStale = false;
    Size size = getContentSize();
    int width = static_cast<int>(std::ceil(size.width));
    int height = static_cast<int>(std::ceil(size.height));
    if (mLines.empty() || width <= 0 || height <= 0) {
        mTexture.reset();
        return;
    }

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    FontMetrics& metrics = FontMetrics::shared();
    float top = alignedStart(static_cast<float>(height), static_cast<float>(mLines.size()) * mLineHeight,
                             static_cast<int>(mVertical));
    for (std::size_t i = 0; i < mLines.size(); ++i) {
        FontMetrics::Bitmap line = metrics.rasterise(mFontName, mFontSize, mLines[i]);
        int x = static_cast<int>(
            std::lround(alignedStart(static_cast<float>(width), mLineWidths[i], static_cast<int>(mHorizontal))));
        int y = static_cast<int>(std::lround(top + static_cast<float>(i) * mLineHeight));
        // Copy the part of the line that falls inside the picture.
        int firstColumn = std::max(0, -x);
        int lastColumn = std::min(line.width, width - x);
        if (firstColumn >= lastColumn) continue;
        for (int row = std::max(0, -y); row < line.height && y + row < height; ++row) {
            const std::uint8_t* from =
                line.rgba.data() + (static_cast<std::size_t>(row) * line.width + firstColumn) * 4;
            std::uint8_t* to = pixels.data() + (static_cast<std::size_t>(y + row) * width + x + firstColumn) * 4;
            std::memcpy(to, from, static_cast<std::size_t>(lastColumn - firstColumn) * 4);
        }
    }
    if (mTexture)
        mTexture->setPixels(width, height, std::move(pixels));
    else
        mTexture = Texture::create(width, height, std::move(pixels));
}

void SystemFontLabel::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Texture* texture = getTexture();
    if (!texture) return;
    Size size = getContentSize();
    Color4B color{getColor().r, getColor().g, getColor().b, getOpacity()};
    Vertex vertices[4];
    auto corner = [&](int index, float x, float y, float u, float v) {
        Vec2 p = nodeToWorld.apply(Vec2{x, y});
        vertices[index] = {p.x, p.y, color, u, v};
    };
    corner(0, 0, 0, 0, 1);
    corner(1, size.width, 0, 1, 1);
    corner(2, 0, size.height, 0, 0);
    corner(3, size.width, size.height, 1, 0);
    const int indices[] = {0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(texture, vertices, indices);
}

}  // namespace platform
