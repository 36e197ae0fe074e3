#pragma once

#include <litehtml/litehtml.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/AffineTransform.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Texture.h"

namespace platform {

class Renderer;

// What litehtml draws through: text measured and drawn with the platform's system fonts
// (FontMetrics), each run of text drawn from a texture made once and kept while the
// container lives, pictures from the texture cache, fills, borders and list bullets as
// coloured triangles, and clips, all through the platform's renderer. Page coordinates
// (origin top left, y down, one CSS pixel per world unit) become world coordinates through
// the canvas in force while a page is drawn. Relative addresses (pictures, style sheets,
// links) are asset names under the page's folder. Text breaks into lines as splitHtmlText
// cuts it.
class HtmlContainer : public litehtml::document_container {
public:
    // Where a page is being drawn: the renderer, the view's node-to-world transform and the
    // view's height (page y runs down from its top).
    struct Canvas {
        Renderer& renderer;
        AffineTransform toWorld;
        float width, height;  // of the view, whose top left is the page's origin while drawing
        int clips = 0;  // pushed by the page and not yet popped
    };

    HtmlContainer(float defaultFontSize, std::string folder);

    // The size the page is laid out for (its client rectangle and media width).
    void setViewSize(int width, int height);
    // The address a relative one names, as an asset name under the page's folder; one with
    // a scheme ("https:", "mailto:") is kept as it is.
    std::string resolve(const std::string& address) const;
    // The link most recently clicked, resolved; empty when none. Taking it clears it.
    std::string takeClickedLink() { return std::exchange(mClicked, {}); }
    // How many text textures are kept (they go with the container).
    std::size_t textTextureCount() const { return mTexts.size(); }
    // The canvas the draw calls of a page's drawing use; nullptr after it.
    void setCanvas(Canvas* canvas) { mCanvas = canvas; }

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr font) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                        litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                    const std::function<void(const litehtml::tchar_t*)>& on_space) override;

private:
    struct Font {
        std::string family;
        float size;
        unsigned decoration;
        int height;
        int ascent;
    };

    const Font* font(litehtml::uint_ptr handle) const;
    // The first family of a CSS list that has a face, generic names standing for installed
    // families; the default family when none has.
    std::string chooseFamily(const std::string& list, float size);
    Texture* textTexture(litehtml::uint_ptr font, const std::string& text);
    Texture* image(const std::string& src);
    Rect toLocal(const litehtml::position& pos) const;
    void fill(const litehtml::position& pos, litehtml::web_color color);
    void drawPicture(Texture* texture, const litehtml::position& pos);

    float mDefaultFontSize;
    std::string mFolder;  // the page's folder, with a trailing "/" unless empty
    std::string mBase;    // the page's own base address, from <base>, else the folder
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Font> mFonts;  // handle n is mFonts[n - 1]
    std::map<std::string, std::string> mFamilies;  // CSS list -> chosen family
    std::map<std::pair<litehtml::uint_ptr, std::string>, RefPtr<Texture>> mTexts;
    std::map<std::string, RefPtr<Texture>> mImages;  // by resolved name; null when it failed
    std::string mClicked;
    Canvas* mCanvas = nullptr;
};

}  // namespace platform
