#pragma once

#include <string>
#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/QuadList.h"
#include "platform/render/TextAlignment.h"
#include "platform/scene/Node.h"

namespace platform {

// Text drawn with a bitmap font, one textured quad per glyph, tinted by the label's
// colour and faded by its opacity. Lines break at '\n' and, given a line width above 0,
// at blanks so that they fit it (as system-font labels wrap); they are stacked lineHeight
// apart and each is aligned inside the line width (0: the widest line's). The content
// size is the line width by the lines' height; the anchor is (0.5, 0.5). Characters the
// font lacks are skipped.
class BitmapFontLabel : public Node {
public:
    // Autoreleased. A font that cannot be loaded (logged once by the font reader) leaves
    // an empty label, so callers never get a null node.
    static BitmapFontLabel* create(const std::string& text, const std::string& fontFile, float lineWidth = 0,
                                   HorizontalAlignment alignment = HorizontalAlignment::Left);

    void setString(const std::string& text);
    const std::string& getString() const { return mText; }
    void setLineWidth(float width);
    void setAlignment(HorizontalAlignment alignment);
    BitmapFont* getFont() const { return mFont.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    BitmapFontLabel(const std::string& text, BitmapFont* font, float lineWidth, HorizontalAlignment alignment);

    // One glyph's rectangle in the label's coordinates and its cell on its page.
    struct Quad {
        Rect rect;
        QuadList::TextureArea area;
        int page;
    };

    void relayout();

    std::string mText;
    RefPtr<BitmapFont> mFont;
    float mLineWidth;
    HorizontalAlignment mAlignment;
    std::vector<Quad> mQuads;
    QuadList mDrawn;  // reused by every frame's draw
};

}  // namespace platform
