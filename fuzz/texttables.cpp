// The text tables: the input cut into the data, formatting and string tables, loaded as
// on first use, then every id of the string table shown in a text box on a running scene
// (system-font, bitmap-font and image fills, over the text fixtures' font and sheet).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzPlatform.h"
#include "YIVExtensions/YIVCommon/Textbox/CCText.h"
#include "YIVExtensions/YIVCommon/Textbox/TextCache.h"
#include "platform/io/PropertyList.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool fixturesCopied = [] {
        for (const char* name : {"tiny.fnt", "tiny.png", "sheet.plist", "sheet.png", "star.png"})
            FuzzPlatform::copyFixture(std::string("text/tables/") + name, name);
        return true;
    }();
    (void)fixturesCopied;
    FuzzPlatform platform;
    const std::vector<std::string_view> tables = FuzzPlatform::pieces(FuzzPlatform::text(data, size), 3);
    FuzzPlatform::write("Localization/Text/EN/data.xml", tables[0]);
    FuzzPlatform::write("Localization/EN/formating.xml", tables[1]);
    FuzzPlatform::write("Localization/EN/string.xml", tables[2]);

    yiv::TextCache& cache = *yiv::TextCache::sharedTextCache();
    cache.reset();
    cache.CacheTextFromFile();
    platform::Scene* scene = platform::Scene::create();
    platform::Director::shared().runWithScene(scene);
    const platform::PlistValue strings = platform::PropertyList::readBuffer(tables[2].data(), tables[2].size());
    for (std::size_t i = 0; i < strings.size(); ++i) {
        yiv::CCText* box = yiv::CCText::create();
        box->setContentSize({200, 60});
        scene->addChild(box);
        box->SetTextWithString(strings.keyAt(i));
    }
    platform::Director::shared().stepFrame(1.0f / 60);
    cache.reset();
    return 0;
}
