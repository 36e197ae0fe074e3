#include "platform/render/BitmapFontLabel.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/base/Utf8.h"

namespace platform {

BitmapFontLabel* BitmapFontLabel::create(const std::string& text, const std::string& fontFile, float lineWidth,
                                         HorizontalAlignment alignment) {
    auto* label = new BitmapFontLabel(text, BitmapFont::fontForFile(fontFile), lineWidth, alignment);
    label->autorelease();
    return label;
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
    mLineWidth = width;
    relayout();
}

void BitmapFontLabel::setAlignment(HorizontalAlignment alignment) {
    mAlignment = alignment;
    relayout();
}

void BitmapFontLabel::relayout() {
    mQuads.clear();
    if (!mFont || mText.empty()) {
        setContentSize(Size{mLineWidth, 0});
        return;
    }

    // Pen positions first, in lines from the top; alignment needs each line's width.
    struct Line {
        std::size_t firstQuad;
        float width;
    };
    std::vector<Line> lines{{0, 0}};
    float lineHeight = static_cast<float>(mFont->lineHeight());
    char32_t previous = 0;
    for (char32_t code : Utf8::decode(mText)) {
        if (code == U'\n') {
            lines.push_back({mQuads.size(), 0});
            previous = 0;
            continue;
        }
        const BitmapGlyph* glyph = mFont->glyph(code);
        if (!glyph) continue;
        Line& line = lines.back();
        if (previous) line.width += static_cast<float>(mFont->kerning(previous, code));
        if (glyph->width > 0 && glyph->height > 0) {
            Texture* page = mFont->pageTexture(glyph->page);
            float pageWidth = page ? static_cast<float>(page->getWidth()) : 1;
            float pageHeight = page ? static_cast<float>(page->getHeight()) : 1;
            // y counts down from the block's top here; flipped below once the height is known.
            float top = static_cast<float>(lines.size() - 1) * lineHeight + static_cast<float>(glyph->yOffset);
            mQuads.push_back({Rect(line.width + static_cast<float>(glyph->xOffset), top,
                                   static_cast<float>(glyph->width), static_cast<float>(glyph->height)),
                              glyph->x / pageWidth, glyph->y / pageHeight, (glyph->x + glyph->width) / pageWidth,
                              (glyph->y + glyph->height) / pageHeight, glyph->page});
        }
        line.width += static_cast<float>(glyph->xAdvance);
        previous = code;
    }

    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    float width = mLineWidth > 0 ? mLineWidth : widest;
    float height = static_cast<float>(lines.size()) * lineHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float shift = mAlignment == HorizontalAlignment::Left     ? 0
                      : mAlignment == HorizontalAlignment::Center ? (width - lines[i].width) / 2
                                                                  : width - lines[i].width;
        std::size_t end = i + 1 < lines.size() ? lines[i + 1].firstQuad : mQuads.size();
        for (std::size_t q = lines[i].firstQuad; q < end; ++q) {
            Rect& r = mQuads[q].rect;
            r = Rect(r.minX() + shift, height - r.minY() - r.size.height, r.size.width, r.size.height);
        }
    }
    setContentSize(Size{width, height});
}

void BitmapFontLabel::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (mQuads.empty()) return;
    Color4B color{getColor().r, getColor().g, getColor().b, getOpacity()};
    // One call per page, glyphs in text order.
    for (std::size_t page = 0; page < mFont->pageFiles().size(); ++page) {
        Texture* texture = mFont->pageTexture(static_cast<int>(page));
        if (!texture) continue;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        for (const Quad& q : mQuads) {
            if (q.page != static_cast<int>(page)) continue;
            int base = static_cast<int>(vertices.size());
            auto corner = [&](float x, float y, float u, float v) {
                Vec2 p = nodeToWorld.apply(Vec2{x, y});
                vertices.push_back({p.x, p.y, color, u, v});
            };
            corner(q.rect.minX(), q.rect.minY(), q.u0, q.v1);
            corner(q.rect.maxX(), q.rect.minY(), q.u1, q.v1);
            corner(q.rect.minX(), q.rect.maxY(), q.u0, q.v0);
            corner(q.rect.maxX(), q.rect.maxY(), q.u1, q.v0);
            for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(base + i);
        }
        if (!vertices.empty()) renderer.drawTriangles(texture, vertices, indices);
    }
}

}  // namespace platform
