#pragma once

#include <litehtml/litehtml.h>

#include <memory>
#include <string>

#include "platform/base/AffineTransform.h"
#include "platform/html/HtmlContainer.h"

namespace platform {

class Renderer;

// One page as litehtml holds it: parsed from its text with the master style sheet under
// its own, laid out to a width, drawn through an HtmlContainer, and asked which link a
// tap hits. Page coordinates run from the page's top left, y down.
class HtmlPage {
public:
    HtmlPage(const std::string& html, const std::string& folder, float defaultFontSize);

    // Lays the page out for a view of this size; returns the page's height.
    int layout(int width, int height);
    int height() const { return mDocument ? mDocument->height() : 0; }

    // Draws the part of the page from `top` down, a view's height of it.
    void draw(Renderer& renderer, const AffineTransform& toWorld, float viewWidth, float viewHeight, float top);
    // The resolved address of the link at a page point; empty when there is none.
    std::string linkAt(int x, int y);
    std::string resolve(const std::string& address) const { return mContainer.resolve(address); }
    std::size_t textTextureCount() const { return mContainer.textTextureCount(); }

private:
    litehtml::context mContext;
    HtmlContainer mContainer;
    litehtml::document::ptr mDocument;
};

}  // namespace platform
