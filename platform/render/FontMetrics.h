#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Measures and rasterises single lines of text in a system font, named by family ("Arial"),
// optionally followed by ":bold" and ":italic" ("Arial:bold"), or by a font file
// ("fonts/x.ttf"), at a size in pixels. System-font labels lay out and
// wrap with it. A backend (SDL2_ttf in the hosts and tests) is installed at start-up; with
// none installed every family is missing, which is logged once.
class FontMetrics {
public:
    struct Bitmap {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // white ink, coverage in alpha, top row first
    };

    virtual ~FontMetrics() = default;

    // False, with one log line per family, when no face can be found for it.
    virtual bool hasFace(const std::string& family, float size) = 0;
    // The distance from one line's top to the next line's; 0 without a face.
    virtual float lineHeight(const std::string& family, float size) = 0;
    // The advance width of the line; 0 without a face.
    virtual float measure(const std::string& family, float size, const std::string& line) = 0;
    // The line drawn white on transparent, lineHeight() tall; empty without a face or text.
    virtual Bitmap rasterise(const std::string& family, float size, const std::string& line) = 0;

    // The installed backend, or a stand-in that finds no face.
    static FontMetrics& shared();
    // Installs a backend (not owned); nullptr removes it.
    static void setShared(FontMetrics* metrics);
};

}  // namespace platform
