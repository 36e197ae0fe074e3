#pragma once

#include "platform/render/FontMetrics.h"

namespace platform {

// System-font text drawn by the browser's canvas: a family is the page's font of that name
// (web/fonts.css gives the game's families their faces), falling back to the browser's
// sans-serif, so every family has a face. Lines are measured and drawn with the canvas's
// own text layout, white on transparent, one line tall.
class WebFontBackend : public FontMetrics {
public:
    bool hasFace(const std::string& family, float size) override;
    float lineHeight(const std::string& family, float size) override;
    float measure(const std::string& family, float size, const std::string& line) override;
    Bitmap rasterise(const std::string& family, float size, const std::string& line) override;
};

}  // namespace platform
