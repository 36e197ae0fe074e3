/*
 * Serves as the host side of the litehtml engine: it answers the engine's layout questions about
 * fonts, text widths, picture sizes, style sheets and the view, and turns its paint calls into
 * triangles for the renderer. Addresses go through resolve() against a base folder before a file
 * is read. Fonts are handed out as numbered handles, while text textures and pictures are cached.
 * Painting needs mCanvas, which supplies the renderer, the transform to world space and the view's
 * size; without it nothing is drawn. Page coordinates run down from the top, so toLocal() flips
 * them first.
 */
#include "platform/html/HtmlContainer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/html/HtmlTextSplit.h"
#include "platform/io/FileUtils.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/QuadList.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Renderer.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "HtmlView";
// The fallback of chooseFamily(), used without asking whether it has a face, and the default font
// named to the engine.
constexpr const char* kDefaultFamily = "DejaVu Sans";
// How many copies of a repeated background picture one box may draw.
constexpr int kMaxTiles = 1024;
// Also sizes the marker arrays: 16 sides give 32 vertices and 96 indices.
constexpr int kDiscSides = 16;

// CSS's generic families, for the installed faces that cover Latin, Cyrillic and the
// French spaces.
const std::map<std::string, std::string, std::less<>> kGenericFamilies = {
    {"sans-serif", "DejaVu Sans"}, {"serif", "DejaVu Serif"}, {"monospace", "DejaVu Sans Mono"},
    {"cursive", "DejaVu Serif"},   {"fantasy", "DejaVu Sans"}, {"system-ui", "DejaVu Sans"},
};

Color4B toColor(litehtml::web_color color) { return {color.red, color.green, color.blue, color.alpha}; }

// Strips quotes as well as white space from both ends, since CSS family names may be quoted. Text
// made only of such characters comes back empty.
std::string trimmed(std::string text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) || c == '"' || c == '\''; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

// What stands before the first colon must look like a scheme name: "mailto:x" passes, while
// "img/a:b.png" does not because of its slash.
bool hasScheme(const std::string& address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    return std::all_of(address.begin(), address.begin() + static_cast<long>(colon), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
}

// Pages read pictures and style sheets from the asset tree only.
bool isAssetName(const std::string& name) { return !name.empty() && !hasScheme(name) && name.front() != '/'; }

}  // namespace

HtmlContainer::HtmlContainer(float defaultFontSize, std::string folder)
    : mDefaultFontSize(defaultFontSize), mFolder(std::move(folder)) {
    // The slash lets resolve() join folder and address by plain concatenation. An empty folder
    // stays empty, because a lone slash would make the joined names absolute.
    if (!mFolder.empty() && mFolder.back() != '/') mFolder += '/';
    mBase = mFolder;
}

// Kept for get_client_rect() and get_media_features(); painting takes its size from mCanvas
// instead.
void HtmlContainer::setViewSize(int width, int height) {
    mWidth = width;
    mHeight = height;
}

// Turns an address on the page into an asset name. With the base "html/en/", "../img/a.png#x"
// becomes "html/img/a.png": the fragment is dropped and the dots are folded. Empty and absolute
// addresses and those with a scheme come back unchanged, so code that reads files must still ask
// isAssetName().
std::string HtmlContainer::resolve(const std::string& address) const {
    if (address.empty() || hasScheme(address) || address.front() == '/') return address;
    const std::string withoutFragment = address.substr(0, address.find('#'));
    // A bare fragment such as "#top" is returned as it is; joined to the base it would name the
    // folder itself.
    if (withoutFragment.empty()) return address;
    return std::filesystem::path(mBase + withoutFragment).lexically_normal().generic_string();
}

// Handles are one more than the index in mFonts, so 0 can stand for no font. An unknown handle
// gives null, which callers must check.
const HtmlContainer::Font* HtmlContainer::font(litehtml::uint_ptr handle) const {
    return handle >= 1 && handle <= mFonts.size() ? &mFonts[handle - 1] : nullptr;
}

// Picks the first family of a CSS list that has a face. For "Papyrus, serif" without a Papyrus
// face, serif is mapped to DejaVu Serif and tried next. The answer is stored under the whole list
// text, so a list is parsed once.
std::string HtmlContainer::chooseFamily(const std::string& list, float size) {
    auto known = mFamilies.find(list);
    if (known != mFamilies.end()) return known->second;
    std::string chosen = kDefaultFamily;
    std::size_t start = 0;
    // The start may equal the size, for an empty list or after a trailing comma. substr() allows
    // that and yields an empty name, which is passed over.
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        std::string name = trimmed(list.substr(start, comma - start));
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // Only the generic lookup ignores case; hasFace() gets other names as the page wrote them.
        if (auto generic = kGenericFamilies.find(lower); generic != kGenericFamilies.end()) name = generic->second;
        if (!name.empty() && FontMetrics::shared().hasFace(name, size)) {
            chosen = name;
            break;
        }
        start = comma + 1;
    }
    mFamilies.emplace(list, chosen);
    return chosen;
}

litehtml::uint_ptr HtmlContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* fm) {
    const float pixels = static_cast<float>(std::max(1, size));
    Font entry{chooseFamily(faceName ? faceName : "", pixels), pixels, decoration, 0, 0};
    FontMetrics& metrics = FontMetrics::shared();
    const std::string styled = entry.family + (weight >= 600 ? ":bold" : "") +
                               (italic == litehtml::fontStyleItalic ? ":italic" : "");
    // The style is part of the face name, as in "DejaVu Sans:bold:italic". When that exact face is
    // missing the plain family stays, so a bold italic font without its own face loses both
    // styles.
    if (styled != entry.family && metrics.hasFace(styled, pixels)) entry.family = styled;
    entry.height = static_cast<int>(std::lround(metrics.lineHeight(entry.family, pixels)));
    // The font interface gives the line's height only; the baseline sits where a face's
    // ascender usually ends, four fifths down.
    entry.ascent = static_cast<int>(std::lround(entry.height * 0.8f));
    if (fm) {
        fm->height = entry.height;
        fm->ascent = entry.ascent;
        // The descent is the remainder, so that it and the ascent add up to the height whatever
        // the rounding. A height of 20 gives 16 and 4, with an x-height of 8.
        fm->descent = entry.height - entry.ascent;
        fm->x_height = static_cast<int>(std::lround(entry.height * 0.42f));
        // Spaces need painting only in decorated text, where an underline has to run on through
        // the gaps between words.
        fm->draw_spaces = decoration != litehtml::font_decoration_none;
    }
    mFonts.push_back(std::move(entry));
    return mFonts.size();
}

// Fonts are kept until the container goes: their handles stay valid for its text textures.
void HtmlContainer::delete_font(litehtml::uint_ptr) {}

// Measures with the same family and size that textTexture() rasterises with, so that layout and
// painting agree. An unknown font or null text takes no room.
int HtmlContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) {
    const Font* f = font(handle);
    if (!f || !text) return 0;
    return static_cast<int>(std::lround(FontMetrics::shared().measure(f->family, f->size, text)));
}

// Returns the picture of a text in one font, made on first use and owned by mTexts. Colour is not
// part of the key, because draw_text() supplies it with the vertices. A null result is kept too,
// so text without pixels is not rasterised again.
Texture* HtmlContainer::textTexture(litehtml::uint_ptr handle, const std::string& text) {
    const auto key = std::make_pair(handle, text);
    auto kept = mTexts.find(key);
    if (kept != mTexts.end()) return kept->second.get();
    const Font* f = font(handle);
    RefPtr<Texture> texture;
    if (f) {
        FontMetrics::Bitmap bitmap = FontMetrics::shared().rasterise(f->family, f->size, text);
        if (bitmap.width > 0 && bitmap.height > 0)
            texture = Texture::create(bitmap.width, bitmap.height, std::move(bitmap.rgba));
    }
    return mTexts.emplace(key, texture).first->second.get();
}

// In a view 600 high, a box at y 10 with height 20 gets its lower edge at 600 - 30 = 570.
Rect HtmlContainer::toLocal(const litehtml::position& pos) const {
    const float height = mCanvas ? mCanvas->height : 0;
    return Rect(static_cast<float>(pos.x), height - static_cast<float>(pos.y + pos.height),
                static_cast<float>(pos.width), static_cast<float>(pos.height));
}

void HtmlContainer::fill(const litehtml::position& pos, litehtml::web_color color) {
    if (!mCanvas || color.alpha == 0) return;
    // Only the part in the view is drawn: a long page's background would otherwise be a
    // rectangle far larger than the window, which the renderer does not take.
    const int left = std::max(pos.left(), -1), top = std::max(pos.top(), -1);
    // The kept part may reach one unit past the view on each side: in a view 600 high, a box from
    // 0 to 5000 is cut at 601.
    const int right = std::min(pos.right(), static_cast<int>(std::ceil(mCanvas->width)) + 1);
    const int bottom = std::min(pos.bottom(), static_cast<int>(std::ceil(mCanvas->height)) + 1);
    if (right <= left || bottom <= top) return;
    const litehtml::position shown(left, top, right - left, bottom - top);
    mCanvas->renderer.drawTriangles(nullptr, QuadList::corners(mCanvas->toWorld, toLocal(shown), {}, toColor(color)),
                                    QuadList::kQuadIndices);
}

void HtmlContainer::drawPicture(Texture* texture, const litehtml::position& pos) {
    if (!mCanvas || !texture || pos.width <= 0 || pos.height <= 0) return;
    mCanvas->renderer.drawTriangles(texture, QuadList::corners(mCanvas->toWorld, toLocal(pos), {}, {}),
                                    QuadList::kQuadIndices);
}

void HtmlContainer::draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr handle,
                              litehtml::web_color color, const litehtml::position& pos) {
    const Font* f = font(handle);
    if (!mCanvas || !f || !text) return;
    if (Texture* texture = textTexture(handle, text)) {
        // The quad takes the texture's own size rather than that of pos, so that the glyphs are
        // not stretched.
        litehtml::position at(pos.x, pos.y, texture->getWidth(), texture->getHeight());
        mCanvas->renderer.drawTriangles(texture, QuadList::corners(mCanvas->toWorld, toLocal(at), {}, toColor(color)),
                                        QuadList::kQuadIndices);
    }
    // Size 16 gives a thickness of 1 and size 28 gives 2. The lines are drawn even when there is
    // no texture, as decorated spaces need.
    const int thickness = std::max(1, static_cast<int>(std::lround(f->size / 14)));
    if (f->decoration & litehtml::font_decoration_underline)
        fill({pos.x, pos.y + f->ascent + thickness, pos.width, thickness}, color);
    if (f->decoration & litehtml::font_decoration_linethrough)
        fill({pos.x, pos.y + f->ascent * 2 / 3, pos.width, thickness}, color);
    if (f->decoration & litehtml::font_decoration_overline) fill({pos.x, pos.y, pos.width, thickness}, color);
}

// A point is 1/72 inch and a CSS pixel 1/96. The integer division cuts the fraction: 12 gives 16
// and 10 gives 13.
int HtmlContainer::pt_to_px(int pt) const { return pt * 96 / 72; }

int HtmlContainer::get_default_font_size() const { return static_cast<int>(std::lround(mDefaultFontSize)); }

const litehtml::tchar_t* HtmlContainer::get_default_font_name() const { return kDefaultFamily; }

void HtmlContainer::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    if (!mCanvas) return;
    // A marker picture takes precedence over the marker type, even when it cannot be loaded;
    // drawPicture() then draws nothing.
    if (!marker.image.empty()) {
        drawPicture(image(marker.image), marker.pos);
        return;
    }
    const litehtml::position& box = marker.pos;
    switch (marker.marker_type) {
    case litehtml::list_style_type_square:
        fill(box, marker.color);
        return;
    case litehtml::list_style_type_disc:
    case litehtml::list_style_type_circle: {
        // A disc as a fan of triangles; a circle is the ring between two discs' edges.
        const Rect local = toLocal(box);
        const Vec2 centre{local.origin.x + local.size.width / 2, local.origin.y + local.size.height / 2};
        const float outer = std::min(local.size.width, local.size.height) / 2;
        // For a disc the inner points all fall on the centre, so half of the triangles have no
        // area. A circle in a box of 10 runs from radius 3 to 5.
        const float inner = marker.marker_type == litehtml::list_style_type_circle ? outer * 0.6f : 0;
        std::array<Vertex, 2 * kDiscSides> vertices;
        std::array<int, 6 * kDiscSides> indices;
        for (int i = 0; i < kDiscSides; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / kDiscSides;
            const Vec2 direction{std::cos(angle), std::sin(angle)};
            const Vec2 far = mCanvas->toWorld.apply(centre + direction * outer);
            const Vec2 near = mCanvas->toWorld.apply(centre + direction * inner);
            vertices[2 * i] = {far.x, far.y, toColor(marker.color), 0, 0};
            vertices[2 * i + 1] = {near.x, near.y, toColor(marker.color), 0, 0};
            // Wraps after the last side, so that the ring closes on its first two vertices.
            const int next = (i + 1) % kDiscSides;
            // Two triangles for each side; even indices lie on the outer edge, odd ones on the
            // inner.
            const std::array<int, 6> quad = {2 * i, 2 * next, 2 * i + 1, 2 * i + 1, 2 * next, 2 * next + 1};
            std::copy(quad.begin(), quad.end(), indices.begin() + 6 * i);
        }
        mCanvas->renderer.drawTriangles(nullptr, vertices, indices);
        return;
    }
    default:
        return;  // numbered markers come as text through draw_text
    }
}

// Loads a picture by its resolved name and keeps the answer, null included, so a missing one is
// looked for and logged once. The reference stays with mImages.
Texture* HtmlContainer::image(const std::string& src) {
    const std::string name = resolve(src);
    auto known = mImages.find(name);
    if (known != mImages.end()) return known->second.get();
    Texture* texture = nullptr;
    if (!isAssetName(name))
        Log::debug(kLogTag, "Picture %s is not in the assets; not shown", name.c_str());
    else if (!FileUtils::shared().isFileExist(name))
        Log::debug(kLogTag, "Picture %s cannot be found", name.c_str());
    else
        texture = TextureCache::shared().addImage(name);
    return mImages.emplace(name, RefPtr<Texture>(texture)).first->second.get();
}

// Only fills the cache; get_image_size() and the painting methods then find the picture under the
// same name.
void HtmlContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t*, bool) {
    if (src) image(src);
}

void HtmlContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*, litehtml::size& sz) {
    Texture* texture = src ? image(src) : nullptr;
    sz.width = texture ? texture->getWidth() : 0;
    sz.height = texture ? texture->getHeight() : 0;
}

void HtmlContainer::draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) {
    if (!mCanvas) return;
    if (bg.image.empty()) {
        fill(bg.clip_box, bg.color);
        return;
    }
    Texture* texture = image(bg.image);
    const int w = bg.image_size.width, h = bg.image_size.height;
    if (!texture || w <= 0 || h <= 0) return;
    const litehtml::position& clip = bg.clip_box;
    // Tiles start at the picture's position, stepped back to cover the clip box.
    int startX = bg.position_x, startY = bg.position_y, endX = startX + w, endY = startY + h;
    const bool repeatX = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_x;
    const bool repeatY = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_y;
    if (repeatX) {
        // Steps by whole tiles, which keeps the pattern aligned, to a point left of the clip box.
        // With a start of 30, clip left 10 and width 8, it goes back 20 / 8 + 1 = 3 tiles, to 6. A
        // start far to the left moves forward instead: -50 with clip left 0 and width 20 becomes
        // -30.
        startX -= ((startX - clip.left()) / w + 1) * w;
        endX = clip.right();
    }
    if (repeatY) {
        startY -= ((startY - clip.top()) / h + 1) * h;
        endY = clip.bottom();
    }
    // Tiles at the edges reach past the box, so the clip cuts them. The early returns stand above
    // this push, which keeps it paired with del_clip().
    set_clip(clip, {}, true, true);
    int tiles = 0;
    // Tiles wholly left of or above the clip box are not drawn but still count towards the limit.
    // Without a limit, a tiny picture in a large box would cost a huge number of quads.
    for (int y = startY; y < endY && tiles < kMaxTiles; y += h)
        for (int x = startX; x < endX && tiles < kMaxTiles; x += w, ++tiles)
            if (x + w > clip.left() && y + h > clip.top()) drawPicture(texture, {x, y, w, h});
    del_clip();
}

// Sides are plain strips inside the box: dashed and similar styles come out solid, and corner
// radii are ignored. Left and right are drawn last and so cover the corners.
void HtmlContainer::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                                 const litehtml::position& box, bool) {
    const auto shown = [](const litehtml::border& b) {
        return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden;
    };
    if (shown(borders.top)) fill({box.x, box.y, box.width, borders.top.width}, borders.top.color);
    if (shown(borders.bottom))
        fill({box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width}, borders.bottom.color);
    if (shown(borders.left)) fill({box.x, box.y, borders.left.width, box.height}, borders.left.color);
    if (shown(borders.right))
        fill({box.right() - borders.right.width, box.y, borders.right.width, box.height}, borders.right.color);
}

void HtmlContainer::set_caption(const litehtml::tchar_t*) {}

void HtmlContainer::set_base_url(const litehtml::tchar_t* base_url) {
    if (!base_url || !*base_url) return;
    std::string base = resolve(base_url);
    // Keeps everything up to the last slash: "help/index.html" under "html/" gives "html/help/".
    // With no slash, rfind() returns npos and adding one wraps to 0, which leaves an empty base.
    mBase = base.substr(0, base.rfind('/') + 1);
}

// Style sheets the page links to are read from its folder.
void HtmlContainer::link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) {
    const char* rel = el->get_attr("rel");
    const char* href = el->get_attr("href");
    if (!rel || !href || litehtml::t_strcasecmp(rel, "stylesheet") != 0) return;
    litehtml::tstring text, base;
    import_css(text, href, base);
    // import_css() leaves the text empty when it fails, so an unreadable sheet adds nothing to the
    // document.
    if (!text.empty()) doc->add_stylesheet(text.c_str(), base.c_str(), el->get_attr("media"));
}

// Only records the resolved address; nothing is opened here. A later click replaces it, and a null
// address clears it.
void HtmlContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    mClicked = url ? resolve(url) : std::string();
}

void HtmlContainer::set_cursor(const litehtml::tchar_t*) {}

void HtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    // ASCII letters only: the pages' other scripts are left as written.
    switch (tt) {
    case litehtml::text_transform_uppercase:
        // The cast matters because std::toupper is undefined for negative values. In the C locale
        // bytes above 127 stay as they are, so multi-byte UTF-8 letters remain whole.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        break;
    case litehtml::text_transform_lowercase:
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        break;
    case litehtml::text_transform_capitalize:
        if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        break;
    default:
        break;
    }
}

// On failure both text and baseurl are left as the caller passed them. The name is checked before
// the file system is asked.
void HtmlContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) {
    const std::string name = resolve(url);
    std::vector<unsigned char> bytes;
    if (!isAssetName(name) || !FileUtils::shared().isFileExist(name) || !FileUtils::shared().getFileData(name, bytes)) {
        Log::debug(kLogTag, "Style sheet %s cannot be read", name.c_str());
        return;
    }
    text.assign(bytes.begin(), bytes.end());
    baseurl = name;
}

// Clips to the box in world space, as a plain rectangle even where the page asks for rounded
// corners. The count records how many clips are open on this canvas.
void HtmlContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) {
    if (!mCanvas) return;
    mCanvas->renderer.pushClip(mCanvas->toWorld.apply(toLocal(pos)));
    ++mCanvas->clips;
}

void HtmlContainer::del_clip() {
    // With a count of zero there is no clip of the page's to remove, and popping would take one
    // pushed elsewhere.
    if (!mCanvas || mCanvas->clips == 0) return;
    mCanvas->renderer.popClip();
    --mCanvas->clips;
}

void HtmlContainer::get_client_rect(litehtml::position& client) const { client = {0, 0, mWidth, mHeight}; }

std::shared_ptr<litehtml::element> HtmlContainer::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                                 const std::shared_ptr<litehtml::document>&) {
    // Null makes litehtml build its own element for the tag.
    return nullptr;
}

void HtmlContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // View and device sizes are the same, so media queries on either agree. The resolution of 96
    // matches pt_to_px().
    media.width = media.device_width = mWidth;
    media.height = media.device_height = mHeight;
    media.color = 8;
    media.color_index = 0;
    media.monochrome = 0;
    media.resolution = 96;
}

void HtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    // A fixed answer, whatever language the page is written in.
    language = "en";
    culture.clear();
}

void HtmlContainer::split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                               const std::function<void(const litehtml::tchar_t*)>& on_space) {
    // Null text is split as empty text.
    splitHtmlText(text ? text : "", on_word, on_space);
}

}  // namespace platform
