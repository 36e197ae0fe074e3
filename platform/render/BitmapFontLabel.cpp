/*
 * Lays text out into a list of glyph quads once and draws that list on each frame. The
 * constructor, and each setter whose value really changes, calls relayout, which splits the text
 * into lines, measures them and places their glyphs. Measuring and placing go through the same
 * walk over a line, so widths and positions agree. Drawing reads the finished quads and does no
 * layout of its own.
 */
#include "platform/render/BitmapFontLabel.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/render/LineBreaker.h"
#include "platform/scene/Renderer.h"

namespace platform {
namespace {

// Walks a line's glyphs, kerning included, skipping characters the font lacks: `place`
// gets each glyph and the pen's x before it. Returns the line's advance.
template <class Place>
float walkLine(const BitmapFont& font, const std::u32string& line, Place&& place) {
    // With two glyphs of advance 10 and a kerning of -2, the pen is at 0 for the first and 8 for
    // the second, and the result is 18.
    float pen = 0;
    char32_t previous = 0;
    for (char32_t code : line) {
        const BitmapGlyph* glyph = font.glyph(code);
        // `previous` is left as it was, so the glyphs on either side of a skipped character are
        // kerned as neighbours.
        if (!glyph) continue;
        if (previous) pen += static_cast<float>(font.kerning(previous, code));
        place(*glyph, pen);
        pen += static_cast<float>(glyph->xAdvance);
        previous = code;
    }
    return pen;
}

}  // namespace

BitmapFontLabel* BitmapFontLabel::create(const std::string& text, const std::string& fontFile, float lineWidth,
                                         HorizontalAlignment alignment) {
    return autoreleased(new BitmapFontLabel(text, BitmapFont::fontForFile(fontFile), lineWidth, alignment));
}

BitmapFontLabel::BitmapFontLabel(const std::string& text, BitmapFont* font, float lineWidth,
                                 HorizontalAlignment alignment)
    : mText(text), mFont(font), mLineWidth(lineWidth), mAlignment(alignment) {
    setAnchorPoint(Vec2{0.5f, 0.5f});
    relayout();
}

void BitmapFontLabel::setString(const std::string& text) {
    if (text == mText) return;
    mText = text;
    relayout();
}

void BitmapFontLabel::setLineWidth(float width) {
    if (width == mLineWidth) return;
    mLineWidth = width;
    relayout();
}

void BitmapFontLabel::setAlignment(HorizontalAlignment alignment) {
    if (alignment == mAlignment) return;
    mAlignment = alignment;
    relayout();
}

void BitmapFontLabel::relayout() {
    mQuads.clear();
    if (!mFont || mText.empty()) {
        // Old quads are already gone, so nothing is drawn; the label keeps its line width but has
        // no height.
        setContentSize(Size{mLineWidth, 0});
        return;
    }

    const BitmapFont& font = *mFont;
    // Measures with a callback that places nothing. LineBreaker gets the same function, so lines
    // are broken by the widths used for aligning below.
    auto advance = [&](const std::u32string& line) { return walkLine(font, line, [](const BitmapGlyph&, float) {}); };
    std::vector<std::u32string> lines = LineBreaker::split(Utf8::decode(mText), mLineWidth, advance);
    std::vector<float> widths;
    float widest = 0;
    for (const std::u32string& line : lines) {
        widths.push_back(advance(line));
        widest = std::max(widest, widths.back());
    }
    // Without a line width the widest line sets the label's width, and the shorter ones are
    // aligned inside it.
    float width = mLineWidth > 0 ? mLineWidth : widest;
    float lineHeight = static_cast<float>(font.lineHeight());
    float height = static_cast<float>(lines.size()) * lineHeight;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        // In a width of 200, a line of 120 shifts by 0, 40 or 80. A line wider than the label gets
        // a negative shift when centred or right-aligned and sticks out on the left.
        float shift = mAlignment == HorizontalAlignment::Left     ? 0
                      : mAlignment == HorizontalAlignment::Center ? (width - widths[i]) / 2
                                                                  : width - widths[i];
        // The font's y runs down from the line's top; the label's up from its bottom.
        float lineTop = height - static_cast<float>(i) * lineHeight;
        // With two lines of height 20 the first top is 40; a glyph with yOffset 3 and height 10
        // then has its bottom edge at 40 - 3 - 10 = 27.
        walkLine(font, lines[i], [&](const BitmapGlyph& glyph, float pen) {
            // A glyph without a picture, often the blank, needs no quad; walkLine still adds its
            // advance.
            if (glyph.width <= 0 || glyph.height <= 0) return;
            Texture* page = font.pageTexture(glyph.page);
            // A page that did not load counts as 1 by 1 to keep the divisions below defined. Its
            // quads are never drawn, because draw skips pages without a texture.
            float pageWidth = page ? static_cast<float>(page->getWidth()) : 1;
            float pageHeight = page ? static_cast<float>(page->getHeight()) : 1;
            float glyphHeight = static_cast<float>(glyph.height);
            // The cell is stored as fractions of the page: x 64 on a page 256 wide becomes 0.25.
            mQuads.push_back({Rect(shift + pen + static_cast<float>(glyph.xOffset),
                                   lineTop - static_cast<float>(glyph.yOffset) - glyphHeight,
                                   static_cast<float>(glyph.width), glyphHeight),
                              {glyph.x / pageWidth, glyph.y / pageHeight, (glyph.x + glyph.width) / pageWidth,
                               (glyph.y + glyph.height) / pageHeight},
                              glyph.page});
        });
    }
    setContentSize(Size{width, height});
}

void BitmapFontLabel::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Quads exist only when there is a font, so this return also covers a label whose font is
    // null, before mFont is used below.
    if (mQuads.empty()) return;
    // Read on each draw, so a new colour or opacity shows without a relayout.
    Color4B color{getColor().r, getColor().g, getColor().b, getOpacity()};
    // One call per page, glyphs in text order.
    for (std::size_t page = 0; page < mFont->pageFiles().size(); ++page) {
        Texture* texture = mFont->pageTexture(static_cast<int>(page));
        if (!texture) continue;
        for (const Quad& q : mQuads)
            if (q.page == static_cast<int>(page)) mDrawn.add(nodeToWorld, q.rect, q.area, color);
        mDrawn.flush(renderer, texture);
    }
}

}  // namespace platform
