// Bitmap fonts: any ".fnt" text parsed, then read through a file with its page picture,
// and drawn as a label of text that uses its glyphs and kerning.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPlatform.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool pageCopied = (FuzzPlatform::copyFixture("widgets/tiny.png", "tiny.png"), true);
    (void)pageCopied;
    FuzzPlatform platform;
    const std::string text(FuzzPlatform::text(data, size));
    std::string error;
    platform::BitmapFont::parse(text, error);
    const std::string path = FuzzPlatform::write("font.fnt", text);
    if (!platform::BitmapFont::fontForFile(path)) return 0;
    platform::Scene* scene = platform::Scene::create();
    scene->addChild(platform::BitmapFontLabel::create("AV To\n0123 ab?", path));
    scene->addChild(platform::BitmapFontLabel::create("wrapped text, AV To", path, 30, platform::HorizontalAlignment::Right));
    platform::Director::shared().runWithScene(scene);
    platform::Director::shared().stepFrame(1.0f / 60);
    return 0;
}
