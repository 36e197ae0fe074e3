/*
 * Supplies the CSS text that HtmlPage loads into its litehtml context before it parses a document,
 * so a page's own rules are applied on top of these. The function keeps no state and the text is
 * the same for each page. A page's sheet can restyle an element, but a tag given no display rule
 * here or there falls back to litehtml's own default.
 */
#include "platform/html/HtmlMasterStyle.h"

namespace platform {

const char* htmlMasterStyle() {
    // The returned pointer is to a string literal, which lives as long as the program, so callers
    // must not free it. Font sizes in em scale the parent's size, while margins in em scale the
    // element's own: with 16 px text an h1 is 32 px and its 0.67em margin about 21 px.
    return R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section, article, aside, main, figure,
figcaption { display: block; }
head, script, style, title, meta, link, template { display: none; }
body { margin: 8px; }
p, blockquote, ul, ol, dl, fieldset, form, figure { margin: 1em 0; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.83em 0; font-weight: bold; }
h4 { margin: 1.12em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.5em 0; font-weight: bold; }
h6 { font-size: 0.75em; margin: 1.67em 0; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
ul, ol, menu, dir { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
ol ol, ul ol, ol ul, ul ul { margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
dd { margin-left: 40px; }
blockquote { margin-left: 40px; margin-right: 40px; }
hr { border: 1px inset; margin: 0.5em auto; }
a:link, a:visited, a { color: #0000ee; text-decoration: underline; }
img { display: inline-block; }
br { display: block; }
table { display: table; border-spacing: 2px; }
tr { display: table-row; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
td, th { display: table-cell; padding: 1px; }
caption { display: table-caption; text-align: center; }
center { text-align: center; }
)css";
}

}  // namespace platform
