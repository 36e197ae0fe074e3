#include "platform/render/FontMetrics.h"

#include "platform/base/Log.h"

namespace platform {
namespace {

// Stands in while no backend is installed: labels measure as empty, and the first use
// says why.
class MissingFontMetrics : public FontMetrics {
public:
    bool hasFace(const std::string&, float) override {
        if (!mLogged) Log::debug("FontMetrics", "No system-font backend is installed: text labels stay empty");
        mLogged = true;
        return false;
    }
    float lineHeight(const std::string&, float) override { return 0; }
    float measure(const std::string&, float, const std::string&) override { return 0; }
    Bitmap rasterise(const std::string&, float, const std::string&) override { return {}; }

    void rearm() { mLogged = false; }

private:
    bool mLogged = false;
};

MissingFontMetrics gMissing;
FontMetrics* gShared = &gMissing;

}  // namespace

FontMetrics& FontMetrics::shared() { return *gShared; }

void FontMetrics::setShared(FontMetrics* metrics) {
    if (!metrics) gMissing.rearm();
    gShared = metrics ? metrics : &gMissing;
}

}  // namespace platform
