#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Texture.h"

namespace platform {

// One character of a bitmap font: its cell on a page and how it sits on the line, in the
// file's units (pixels, y downwards from the top of the line).
struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

// A bitmap font in the text format of the usual bitmap-font tools: "info", "common"
// (lineHeight, base), "page" (id, file), "char" and "kerning" lines of key=value fields.
class BitmapFont : public Ref {
public:
    // The font of a file, read on first use and cached by its full path; nullptr, with one
    // log line, when the file is missing or malformed. Its pages are loaded through the
    // texture cache from the font file's folder.
    static BitmapFont* fontForFile(const std::string& path);
    static void purgeCache();

    // Reads a font from its text; nullptr when malformed, with the reason in `error`.
    static RefPtr<BitmapFont> parse(const std::string& text, std::string& error);

    int lineHeight() const { return mLineHeight; }
    int base() const { return mBase; }
    const BitmapGlyph* glyph(char32_t code) const;
    // Extra advance between two characters, 0 for most pairs.
    int kerning(char32_t first, char32_t second) const;
    // Page image file names as written in the font, indexed by page id.
    const std::vector<std::string>& pageFiles() const { return mPageFiles; }
    // The loaded picture of a page; nullptr when it could not be loaded (its glyphs
    // still take their place but are not drawn).
    Texture* pageTexture(int page) const;

private:
    static std::uint64_t pairKey(char32_t first, char32_t second) {
        return (static_cast<std::uint64_t>(first) << 32) | second;
    }

    int mLineHeight = 0;
    int mBase = 0;
    std::vector<std::string> mPageFiles;
    std::vector<RefPtr<Texture>> mPages;
    std::unordered_map<char32_t, BitmapGlyph> mGlyphs;
    std::unordered_map<std::uint64_t, int> mKernings;
};

}  // namespace platform
