/*
 * Reads bitmap fonts from line-based text and keeps the loaded ones in a map by full path.
 * fontForFile looks there first; otherwise it hands the file's content to parse, then loads the
 * page pictures and stores the font. parse checks each line as it comes and, after the last one,
 * whether the pages that glyphs name exist. A font that fails is not stored, so the next request
 * reads its file again.
 */
#include "platform/render/BitmapFont.h"

#include <charconv>
#include <climits>
#include <map>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/render/TextureCache.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "BitmapFont";
// Page ids index a vector: a bound keeps a corrupt id from asking for a huge one.
constexpr int kMaxPages = 256;

// The map's references keep the plain pointers from fontForFile valid until purgeCache, unless the
// caller holds its own reference.
std::map<std::string, RefPtr<BitmapFont>>& cache() {
    static std::map<std::string, RefPtr<BitmapFont>> fonts;
    return fonts;
}

// The key=value fields of one line, after its tag; values may be quoted.
class Line {
public:
    // Splits a line such as: page id=0 file="a b.png" into the tag page and the fields id and
    // file, the latter with its blank kept. A key without an equals sign gets an empty value, and
    // a repeated key keeps its last one.
    explicit Line(const std::string& text) {
        std::size_t i = 0;
        auto skipBlanks = [&] {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        };
        skipBlanks();
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') mTag.push_back(text[i++]);
        while (true) {
            skipBlanks();
            if (i >= text.size()) break;
            std::string key;
            while (i < text.size() && text[i] != '=' && text[i] != ' ' && text[i] != '\t') key.push_back(text[i++]);
            std::string value;
            if (i < text.size() && text[i] == '=') {
                ++i;
                if (i < text.size() && text[i] == '"') {
                    std::size_t close = text.find('"', i + 1);
                    // An unclosed quote takes the rest of the line. The position then lies one
                    // past the end, which the size test at the top of the loop catches.
                    if (close == std::string::npos) close = text.size();
                    value = text.substr(i + 1, close - i - 1);
                    i = close + 1;
                } else {
                    while (i < text.size() && text[i] != ' ' && text[i] != '\t') value.push_back(text[i++]);
                }
            }
            mFields[key] = value;
        }
    }

    const std::string& tag() const { return mTag; }

    bool text(const std::string& key, std::string& out) const {
        auto it = mFields.find(key);
        if (it == mFields.end()) return false;
        out = it->second;
        return true;
    }

    // True only when the whole value is a number that fits an int: "12px", "+5" and an empty value
    // fail. After a false result `out` may still have changed, as "12px" stores 12 first.
    bool integer(const std::string& key, int& out) const {
        auto it = mFields.find(key);
        if (it == mFields.end()) return false;
        const std::string& v = it->second;
        auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), out);
        return error == std::errc() && end == v.data() + v.size() && !v.empty();
    }

private:
    std::string mTag;
    std::map<std::string, std::string> mFields;
};

}  // namespace

RefPtr<BitmapFont> BitmapFont::parse(const std::string& text, std::string& error) {
    auto font = adopt(new BitmapFont);
    bool haveCommon = false;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    // Each failure returns through here, so the reason carries the number of the line last read;
    // the checks after the loop therefore name the last line.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return RefPtr<BitmapFont>();
    };
    while (std::getline(lines, raw)) {
        ++number;
        // getline removes only the newline. A carriage return left from a Windows line end would
        // stick to the last value and make a number there fail.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        Line line(raw);
        if (line.tag() == "common") {
            if (!line.integer("lineHeight", font->mLineHeight) || !line.integer("base", font->mBase))
                return fail("common needs lineHeight and base");
            if (font->mLineHeight <= 0) return fail("lineHeight must be positive");
            haveCommon = true;
        } else if (line.tag() == "page") {
            int id = 0;
            std::string file;
            if (!line.integer("id", id) || !line.text("file", file) || file.empty())
                return fail("page needs id and file");
            if (id < 0 || id >= kMaxPages) return fail("page id out of range");
            // Page ids may come in any order: id 2 first grows the list to three, with entries 0
            // and 1 empty until their lines arrive.
            if (static_cast<std::size_t>(id) >= font->mPageFiles.size()) font->mPageFiles.resize(id + 1);
            font->mPageFiles[id] = file;
        } else if (line.tag() == "char") {
            int id = 0;
            BitmapGlyph g;
            // The page number is only read here, since its page line may still follow; it is
            // checked after the loop.
            if (!line.integer("id", id) || !line.integer("x", g.x) || !line.integer("y", g.y) ||
                !line.integer("width", g.width) || !line.integer("height", g.height) ||
                !line.integer("xoffset", g.xOffset) || !line.integer("yoffset", g.yOffset) ||
                !line.integer("xadvance", g.xAdvance) || !line.integer("page", g.page))
                return fail("char needs numeric id x y width height xoffset yoffset xadvance page");
            if (id < 0 || g.width < 0 || g.height < 0) return fail("char has a negative id or size");
            // The label adds the size to the corner to find the far edge on the page.
            if (static_cast<long long>(g.x) + g.width > INT_MAX || static_cast<long long>(g.y) + g.height > INT_MAX)
                return fail("char reaches past the largest page coordinate");
            font->mGlyphs[static_cast<char32_t>(id)] = g;
        } else if (line.tag() == "kerning") {
            int first = 0, second = 0, amount = 0;
            if (!line.integer("first", first) || !line.integer("second", second) || !line.integer("amount", amount))
                return fail("kerning needs numeric first second amount");
            // The order of the pair counts: first 65 with second 86 has another key than 86 with
            // 65. A repeated pair keeps its last amount.
            font->mKernings[pairKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] = amount;
        }
    }
    if (!haveCommon) return fail("no common line");
    if (font->mPageFiles.empty()) return fail("no page");
    // An empty name is a gap left by the resize above, because a page line with an empty file has
    // already been refused.
    for (const std::string& file : font->mPageFiles)
        if (file.empty()) return fail("a page id is missing");
    for (const auto& [code, g] : font->mGlyphs)
        if (g.page < 0 || static_cast<std::size_t>(g.page) >= font->mPageFiles.size())
            return fail("char " + std::to_string(code) + " names a missing page");
    return font;
}

BitmapFont* BitmapFont::fontForFile(const std::string& path) {
    FileUtils& files = FileUtils::shared();
    // Looking up by full path lets different names that resolve to the same file share one font.
    std::string fullPath = files.fullPathForFilename(path);
    auto cached = cache().find(fullPath);
    if (cached != cache().end()) return cached->second.get();

    std::vector<unsigned char> data;
    if (!files.getFileData(fullPath, data)) {
        Log::debug(kLogTag, "Cannot read bitmap font \"%s\"", path.c_str());
        return nullptr;
    }
    std::string error;
    RefPtr<BitmapFont> font = parse(std::string(data.begin(), data.end()), error);
    if (!font) {
        Log::debug(kLogTag, "Malformed bitmap font \"%s\": %s", path.c_str(), error.c_str());
        return nullptr;
    }
    // Keeps the slash: "fonts/a.fnt" gives "fonts/". Without a slash, find_last_of returns npos,
    // adding 1 wraps to 0 and the folder is empty.
    std::string folder = fullPath.substr(0, fullPath.find_last_of('/') + 1);
    // One entry is added per page, even for a picture that did not load, so that positions in
    // mPages stay equal to page ids.
    for (const std::string& file : font->mPageFiles)
        font->mPages.emplace_back(TextureCache::shared().addImage(folder + file));
    cache()[fullPath] = font;
    return font.get();
}

// Drops only the cache's references; a font that a label still holds lives on, and the next
// request for its file loads a separate copy.
void BitmapFont::purgeCache() { cache().clear(); }

const BitmapGlyph* BitmapFont::glyph(char32_t code) const {
    auto it = mGlyphs.find(code);
    return it == mGlyphs.end() ? nullptr : &it->second;
}

Texture* BitmapFont::pageTexture(int page) const {
    // A font that came straight from parse has no pictures loaded, so this gives nullptr for every
    // page of it.
    return page >= 0 && static_cast<std::size_t>(page) < mPages.size() ? mPages[page].get() : nullptr;
}

int BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = mKernings.find(pairKey(first, second));
    return it == mKernings.end() ? 0 : it->second;
}

}  // namespace platform
