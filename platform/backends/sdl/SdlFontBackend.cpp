/*
 * Turns a family name and a size into an open SDL_ttf face, then measures or draws single lines of
 * text with it. The public queries go through font(), which starts the library through ttf(),
 * resolves the name through facePath() and looks for the face in mFonts. Results are kept at each
 * stage, failures included, so a name that led nowhere costs only a lookup the next time. Without
 * a face the queries answer false, 0 or an empty bitmap.
 */
#include "platform/backends/sdl/SdlFontBackend.h"

#include <SDL.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/backends/sdl/FontconfigLibrary.h"
#include "platform/backends/sdl/SdlSurfaceRgba.h"
#include "platform/backends/sdl/SdlTtfLibrary.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "SdlFontBackend";

bool isFontFile(const std::string& name) {
    auto endsWith = [&](const char* suffix) {
        std::size_t n = std::strlen(suffix);
        // The name must be longer than the suffix, so ".ttf" alone is no font file, and case is
        // ignored, so "A.TTF" is one.
        return name.size() > n && strcasecmp(name.c_str() + name.size() - n, suffix) == 0;
    };
    return endsWith(".ttf") || endsWith(".otf");
}

// The installed face for a family, or empty. fontconfig always proposes something; its
// configuration binds a family's metric-compatible aliases strongly and generic fallbacks
// weakly, so only a match among the strong names counts as found.
std::string matchFamily(const FontconfigLibrary& fc, const std::string& name) {
    // "Family:bold:italic": the family, then the style words asked for.
    const std::string family = name.substr(0, name.find(':'));
    // The leading colon is kept and a closing one added, so that each style word can be found
    // whole between two colons: "DejaVu Sans:bold" gives ":bold:". A name without a colon gives no
    // styles.
    const std::string styles = name.size() > family.size() ? name.substr(family.size()) + ":" : "";
    FcPattern* pattern = fc.PatternCreate();
    fc.PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (styles.find(":bold:") != std::string::npos) fc.PatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    if (styles.find(":italic:") != std::string::npos) fc.PatternAddInteger(pattern, FC_SLANT, FC_SLANT_ITALIC);
    // Both substitutions have to run before FontMatch; this one also adds the configured aliases
    // whose bindings the loop below reads.
    fc.ConfigSubstitute(nullptr, pattern, FcMatchPattern);
    fc.DefaultSubstitute(pattern);

    std::vector<std::string> accepted;
    FcValue value;
    FcValueBinding binding;
    // The family put into the pattern above is bound strongly too, so the name asked for is
    // accepted along with its aliases.
    for (int i = 0; fc.PatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i)
        if (binding == FcValueBindingStrong && value.type == FcTypeString)
            accepted.emplace_back(reinterpret_cast<const char*>(value.u.s));

    std::string path;
    FcResult result;
    FcPattern* match = fc.FontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* name = nullptr;
        bool familyOk = false;
        // A face can carry several family names, so one accepted name among them is enough.
        for (int i = 0; !familyOk && fc.PatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            familyOk = std::any_of(accepted.begin(), accepted.end(), [&](const std::string& a) {
                return strcasecmp(a.c_str(), reinterpret_cast<const char*>(name)) == 0;
            });
        // The string belongs to the match, so it is copied into the path before the match is
        // destroyed.
        FcChar8* file = nullptr;
        if (familyOk && fc.PatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        fc.PatternDestroy(match);
    }
    fc.PatternDestroy(pattern);
    return path;
}

}  // namespace

// Owns one face and closes it through the library that opened it; a copy would close it twice. The
// pointer stays null until opening succeeds, so an entry dropped after a failure closes nothing.
struct SdlFontBackend::OpenFont {
    explicit OpenFont(const SdlTtfLibrary& library) : ttf(library) {}
    OpenFont(const OpenFont&) = delete;
    OpenFont& operator=(const OpenFont&) = delete;
    ~OpenFont() {
        if (font) ttf.CloseFont(font);
    }

    const SdlTtfLibrary& ttf;
    TTF_Font* font = nullptr;
};

SdlFontBackend::SdlFontBackend() = default;

SdlFontBackend::~SdlFontBackend() {
    // The faces go first because closing them still calls into the library; left to member
    // destruction, they would be closed after Quit.
    mFonts.clear();
    if (mTtf) mTtf->Quit();
}

// SDL_ttf is opened and started with the first text, not with the backend.
const SdlTtfLibrary* SdlFontBackend::ttf() {
    if (mTtfTried) return mTtf;
    mTtfTried = true;
    const SdlTtfLibrary* library = SdlTtfLibrary::get();
    // A library that was not found takes the else branch and leaves mTtf null, as a failed start
    // does, so the destructor calls Quit only after an Init that worked.
    if (library && library->Init() != 0)
        Log::debug(kLogTag, "Cannot start SDL_ttf: %s", SDL_GetError());
    else
        mTtf = library;
    return mTtf;
}

std::string SdlFontBackend::facePath(const std::string& family) {
    auto known = mPaths.find(family);
    if (known != mPaths.end()) return known->second;

    std::string path;
    if (isFontFile(family)) {
        FileUtils& files = FileUtils::shared();
        if (files.isFileExist(family)) path = files.fullPathForFilename(family);
    } else if (const FontconfigLibrary* fc = FontconfigLibrary::get(); fc && fc->Init()) {
        path = matchFamily(*fc, family);
    }
    if (path.empty()) Log::debug(kLogTag, "No font face found for \"%s\"", family.c_str());
    // An empty path is stored as well, so a name without a face is searched for and logged once.
    mPaths[family] = path;
    return path;
}

SdlFontBackend::OpenFont* SdlFontBackend::font(const std::string& family, float size) {
    const SdlTtfLibrary* library = ttf();
    if (!library) return nullptr;
    std::string path = facePath(family);
    if (path.empty()) return nullptr;
    // Whole pixels, at least 1: 15.6 and 16.4 both give 16 and share one face, and 0.2 gives 1.
    int pixels = std::max(1, static_cast<int>(std::lround(size)));
    auto key = std::make_pair(path, pixels);
    auto open = mFonts.find(key);
    if (open != mFonts.end()) return open->second.get();

    auto entry = std::make_unique<OpenFont>(*library);
    entry->font = library->OpenFont(path.c_str(), pixels);
    if (!entry->font) {
        Log::debug(kLogTag, "Cannot open font \"%s\": %s", path.c_str(), SDL_GetError());
        // Emptied, not erased: later calls stop at the empty path and do not try the file again,
        // whatever size they ask for.
        mPaths[family].clear();
        return nullptr;
    }
    // Entries stay in the map until the backend is destroyed, so the returned pointer is good for
    // that long and callers must not free it.
    return mFonts.emplace(key, std::move(entry)).first->second.get();
}

bool SdlFontBackend::hasFace(const std::string& family, float size) { return font(family, size) != nullptr; }

float SdlFontBackend::lineHeight(const std::string& family, float size) {
    OpenFont* f = font(family, size);
    return f ? static_cast<float>(f->ttf.FontHeight(f->font)) : 0;
}

float SdlFontBackend::measure(const std::string& family, float size, const std::string& line) {
    OpenFont* f = font(family, size);
    int width = 0, height = 0;
    if (!f || line.empty() || f->ttf.SizeUTF8(f->font, line.c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width);
}

FontMetrics::Bitmap SdlFontBackend::rasterise(const std::string& family, float size, const std::string& line) {
    Bitmap out;
    OpenFont* f = font(family, size);
    if (!f || line.empty()) return out;
    // Drawn in opaque white, which leaves the shape of the glyphs in the alpha channel.
    SDL_Surface* drawn = f->ttf.RenderUTF8_Blended(f->font, line.c_str(), SDL_Color{255, 255, 255, 255});
    takeSurfaceRgba(drawn, out.width, out.height, out.rgba);
    return out;
}

}  // namespace platform
