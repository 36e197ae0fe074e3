/*
 * Loads the sheet and font, then looks for the remaining files, stopping at the first failure so
 * that `missing` names one file and stays untouched on success.
 */
#include "hosts/demo/DemoAssets.h"

#include "platform/io/FileUtils.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/SpriteFrameCache.h"

namespace demo {

bool DemoAssets::load(std::string& missing) {
    if (!platform::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet)) {
        missing = kSheet;
        return false;
    }
    if (!platform::BitmapFont::fontForFile(kFont)) {
        missing = kFont;
        return false;
    }
    // These are looked for, not parsed.
    for (const char* file : {kFontPage, kParticles, kSpark, kMusic, kClick}) {
        if (!platform::FileUtils::shared().isFileExist(file)) {
            missing = file;
            return false;
        }
    }
    return true;
}

}  // namespace demo
