/*
 * Measures and draws lines of text by calling the page, then copies the drawn pixels into a bitmap
 * of its own. Sizes of zero or less and empty lines are answered here, without a call to the page.
 */
#include "platform/backends/web/WebFontBackend.h"

#include <cstdlib>

extern "C" {
float zukdax_text_line_height(const char* family, float size);
float zukdax_text_measure(const char* family, float size, const char* line);
// The line drawn white on transparent: malloc'd RGBA, top row first.
unsigned char* zukdax_text_draw(const char* family, float size, const char* line, int* width, int* height);
}

namespace platform {

bool WebFontBackend::hasFace(const std::string&, float size) { return size > 0; }

float WebFontBackend::lineHeight(const std::string& family, float size) {
    return size > 0 ? zukdax_text_line_height(family.c_str(), size) : 0;
}

float WebFontBackend::measure(const std::string& family, float size, const std::string& line) {
    return size > 0 && !line.empty() ? zukdax_text_measure(family.c_str(), size, line.c_str()) : 0;
}

FontMetrics::Bitmap WebFontBackend::rasterise(const std::string& family, float size, const std::string& line) {
    Bitmap out;
    if (size <= 0 || line.empty()) return out;
    unsigned char* pixels = zukdax_text_draw(family.c_str(), size, line.c_str(), &out.width, &out.height);
    // A fresh bitmap, because the call may already have written a width or height into `out`.
    if (!pixels) return {};
    // Four bytes a pixel: a 100 by 20 line copies 8000 bytes. The cast comes first so that the
    // product is computed in std::size_t.
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(out.width) * out.height * 4);
    std::free(pixels);
    return out;
}

}  // namespace platform
