/*
 * Joins litehtml's context, container and document into one page, which is parsed once, laid out
 * for a size and then drawn or asked for links. Drawing lends the container a canvas for the
 * length of one call, and a link query reads back the address the container noted during a
 * simulated click.
 */
#include "platform/html/HtmlPage.h"

#include <cmath>

#include "platform/html/HtmlMasterStyle.h"
#include "platform/scene/Renderer.h"

namespace platform {

HtmlPage::HtmlPage(const std::string& html, const std::string& folder, float defaultFontSize)
    : mContainer(defaultFontSize, folder) {
    // The master sheet must be in the context before the document is created, because styles are
    // resolved during creation.
    mContext.load_master_stylesheet(htmlMasterStyle());
    mDocument = litehtml::document::createFromUTF8(html.c_str(), &mContainer, &mContext);
}

int HtmlPage::layout(int width, int height) {
    mContainer.setViewSize(width, height);
    if (!mDocument) return 0;
    mDocument->media_changed();
    mDocument->render(width);
    return mDocument->height();
}

void HtmlPage::draw(Renderer& renderer, const AffineTransform& toWorld, float viewWidth, float viewHeight, float top) {
    if (!mDocument) return;
    HtmlContainer::Canvas canvas{renderer, toWorld, viewWidth, viewHeight};
    const int offset = static_cast<int>(std::lround(top));
    const litehtml::position clip(0, 0, static_cast<int>(std::ceil(viewWidth)), static_cast<int>(std::ceil(viewHeight)));
    mContainer.setCanvas(&canvas);
    // The negative offset lifts the page: with a top of 120, page row 120 lands on the view's
    // first row.
    mDocument->draw(reinterpret_cast<litehtml::uint_ptr>(&canvas), 0, -offset, &clip);
    while (canvas.clips > 0) mContainer.del_clip();
    // The canvas is a local of this call, so the pointer must not outlive it; leftover clips are
    // popped first, while it is still set.
    mContainer.setCanvas(nullptr);
}

std::string HtmlPage::linkAt(int x, int y) {
    if (!mDocument) return {};
    litehtml::position::vector redraw;
    // Drops an address left by an earlier click, so the result comes from this press alone.
    mContainer.takeClickedLink();
    mDocument->on_lbutton_down(x, y, x, y, redraw);
    mDocument->on_lbutton_up(x, y, x, y, redraw);
    return mContainer.takeClickedLink();
}

}  // namespace platform
