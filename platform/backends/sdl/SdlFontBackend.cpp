#include "platform/backends/sdl/SdlFontBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/backends/sdl/SdlSurfaceRgba.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "SdlFontBackend";

bool isFontFile(const std::string& name) {
    auto endsWith = [&](const char* suffix) {
        std::size_t n = std::strlen(suffix);
        return name.size() > n && strcasecmp(name.c_str() + name.size() - n, suffix) == 0;
    };
    return endsWith(".ttf") || endsWith(".otf");
}

// The installed face for a family, or empty. fontconfig always proposes something; its
// configuration binds a family's metric-compatible aliases strongly and generic fallbacks
// weakly, so only a match among the strong names counts as found.
std::string matchFamily(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    std::vector<std::string> accepted;
    FcValue value;
    FcValueBinding binding;
    for (int i = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i)
        if (binding == FcValueBindingStrong && value.type == FcTypeString)
            accepted.emplace_back(reinterpret_cast<const char*>(value.u.s));

    std::string path;
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* name = nullptr;
        bool familyOk = false;
        for (int i = 0; !familyOk && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            familyOk = std::any_of(accepted.begin(), accepted.end(), [&](const std::string& a) {
                return strcasecmp(a.c_str(), reinterpret_cast<const char*>(name)) == 0;
            });
        FcChar8* file = nullptr;
        if (familyOk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace

struct SdlFontBackend::OpenFont {
    TTF_Font* font = nullptr;
    ~OpenFont() {
        if (font) TTF_CloseFont(font);
    }
};

SdlFontBackend::SdlFontBackend() {
    mReady = TTF_Init() == 0;
    if (!mReady) Log::debug(kLogTag, "Cannot start SDL_ttf: %s", TTF_GetError());
}

SdlFontBackend::~SdlFontBackend() {
    mFonts.clear();
    if (mReady) TTF_Quit();
}

std::string SdlFontBackend::facePath(const std::string& family) {
    auto known = mPaths.find(family);
    if (known != mPaths.end()) return known->second;

    std::string path;
    if (isFontFile(family)) {
        FileUtils& files = FileUtils::shared();
        if (files.isFileExist(family)) path = files.fullPathForFilename(family);
    } else if (FcInit()) {
        path = matchFamily(family);
    }
    if (path.empty()) Log::debug(kLogTag, "No font face found for \"%s\"", family.c_str());
    mPaths[family] = path;
    return path;
}

SdlFontBackend::OpenFont* SdlFontBackend::font(const std::string& family, float size) {
    if (!mReady) return nullptr;
    std::string path = facePath(family);
    if (path.empty()) return nullptr;
    int pixels = std::max(1, static_cast<int>(std::lround(size)));
    auto key = std::make_pair(path, pixels);
    auto open = mFonts.find(key);
    if (open != mFonts.end()) return open->second.get();

    auto entry = std::make_unique<OpenFont>();
    entry->font = TTF_OpenFont(path.c_str(), pixels);
    if (!entry->font) {
        Log::debug(kLogTag, "Cannot open font \"%s\": %s", path.c_str(), TTF_GetError());
        mPaths[family].clear();
        return nullptr;
    }
    return mFonts.emplace(key, std::move(entry)).first->second.get();
}

bool SdlFontBackend::hasFace(const std::string& family, float size) { return font(family, size) != nullptr; }

float SdlFontBackend::lineHeight(const std::string& family, float size) {
    OpenFont* f = font(family, size);
    return f ? static_cast<float>(TTF_FontHeight(f->font)) : 0;
}

float SdlFontBackend::measure(const std::string& family, float size, const std::string& line) {
    OpenFont* f = font(family, size);
    int width = 0, height = 0;
    if (!f || line.empty() || TTF_SizeUTF8(f->font, line.c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width);
}

FontMetrics::Bitmap SdlFontBackend::rasterise(const std::string& family, float size, const std::string& line) {
    Bitmap out;
    OpenFont* f = font(family, size);
    if (!f || line.empty()) return out;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(f->font, line.c_str(), SDL_Color{255, 255, 255, 255});
    takeSurfaceRgba(drawn, out.width, out.height, out.rgba);
    return out;
}

}  // namespace platform
