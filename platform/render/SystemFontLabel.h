#pragma once

#include <string>
#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/render/TextAlignment.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace platform {

// Text in a system font (through FontMetrics), drawn from one texture. With a width in its
// dimensions the text wraps to it, breaking at blanks (a word longer than the width breaks
// where it must); '\n' always breaks. The content size is the dimensions where given (a
// height of 0 grows with the text), else the text's extent; the lines are aligned inside
// it. Anchor (0.5, 0.5). The texture is redrawn only when what it shows changes, not for
// colour or opacity. A missing face leaves the text empty.
class SystemFontLabel : public Node {
public:
    // Autoreleased.
    static SystemFontLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                                   Size dimensions = {}, HorizontalAlignment horizontal = HorizontalAlignment::Left,
                                   VerticalAlignment vertical = VerticalAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return mText; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return mFontName; }
    void setFontSize(float fontSize);
    float getFontSize() const { return mFontSize; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return mDimensions; }
    void setHorizontalAlignment(HorizontalAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment);

    // The text as laid out, one entry per line.
    const std::vector<std::string>& getLines() const { return mLines; }
    // The texture showing the text, drawn now if out of date; nullptr for an empty label.
    Texture* getTexture();

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    SystemFontLabel(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                    HorizontalAlignment horizontal, VerticalAlignment vertical);

    void relayout();
    void rasterise();

    std::string mText;
    std::string mFontName;
    float mFontSize;
    Size mDimensions;
    HorizontalAlignment mHorizontal;
    VerticalAlignment mVertical;

    std::vector<std::string> mLines;
    std::vector<float> mLineWidths;
    float mLineHeight = 0;
    RefPtr<Texture> mTexture;
    bool mTextureStale = true;
};

}  // namespace platform
