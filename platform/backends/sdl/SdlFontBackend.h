#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/FontMetrics.h"

namespace platform {

struct SdlTtfLibrary;

// System fonts through SDL2_ttf, opened with the first text. A family name is looked up
// with fontconfig and accepted only when the match is that family or one of its
// metric-compatible aliases ("Arial" finds Liberation Sans), never an unrelated fallback;
// a name ending in ".ttf" or ".otf" is a font file read through the file utilities. After
// the family, ":bold" and ":italic" ask for that style ("DejaVu Sans:bold"); a family that
// has no such face gives the one it has. Faces stay open while the backend lives.
class SdlFontBackend : public FontMetrics {
public:
    SdlFontBackend();
    ~SdlFontBackend() override;
    SdlFontBackend(const SdlFontBackend&) = delete;
    SdlFontBackend& operator=(const SdlFontBackend&) = delete;

    bool hasFace(const std::string& family, float size) override;
    float lineHeight(const std::string& family, float size) override;
    float measure(const std::string& family, float size, const std::string& line) override;
    Bitmap rasterise(const std::string& family, float size, const std::string& line) override;

    // The file a family resolves to; empty when none.
    std::string facePath(const std::string& family);

private:
    struct OpenFont;
    OpenFont* font(const std::string& family, float size);
    const SdlTtfLibrary* ttf();

    const SdlTtfLibrary* mTtf = nullptr;  // opened and started
    bool mTtfTried = false;
    std::map<std::string, std::string> mPaths;                                // family -> file, empty when not found
    std::map<std::pair<std::string, int>, std::unique_ptr<OpenFont>> mFonts;  // (file, pixel size)
};

}  // namespace platform
