// The asset checker: every name the game asks for by a fixed text is in every resource set
// and language of an asset folder. One line per problem, "file: what is wrong"; exits 1
// when there is any, 2 when it cannot run.
//
//   assetcheck ASSETS [REQUIRED]
//
// REQUIRED is the list of fixed names (tools/assetcheck/required.txt by default).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Problems.h"
#include "RequiredNames.h"
#include "ResourceSetCheck.h"
#include "platform/app/SharedState.h"
#include "platform/backends/sdl/SdlFontBackend.h"
#include "platform/backends/sdl/SdlImageDecoder.h"
#include "platform/base/DroppedLog.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/TextureCache.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: assetcheck ASSETS [REQUIRED]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const std::string assets = fs::absolute(argv[1]).string();
    assetcheck::RequiredNames required;
    std::string error;
    if (!required.read(argc == 3 ? argv[2] : ZUKDAX_ASSETCHECK_REQUIRED, error)) {
        std::fprintf(stderr, "assetcheck: %s\n", error.c_str());
        return 2;
    }
    std::vector<std::string> sets;
    std::error_code code;
    for (const fs::directory_entry& entry : fs::directory_iterator(assets, code))
        if (entry.is_directory() && entry.path().filename().string().rfind("Resource", 0) == 0)
            sets.push_back(entry.path().filename().string());
    std::sort(sets.begin(), sets.end());

    // The readers' own log lines say less than the checker's; they are dropped.
    const platform::DroppedLog dropped;
    platform::SdlImageDecoder images;
    platform::SdlFontBackend fonts;
    platform::TextureCache::shared().setDecoder(&images);
    platform::FontMetrics::setShared(&fonts);

    assetcheck::Problems problems;
    if (sets.empty()) problems.add(assets, "no resource set (a folder whose name begins with \"Resource\")");
    for (const std::string& set : sets) assetcheck::ResourceSetCheck(assets, set, required, problems).run();

    platform::resetSharedState();
    platform::FontMetrics::setShared(nullptr);
    platform::TextureCache::shared().setDecoder(nullptr);
    if (problems.count() == 0) std::printf("assetcheck: %zu resource sets, no problems\n", sets.size());
    return problems.count() == 0 ? 0 : 1;
}
