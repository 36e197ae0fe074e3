// Draws layouts of a resource set as the game shows them, through the framework's layout
// loader and the SDL software renderer, and saves the picture as PNG:
//
//   layoutshot ASSETS SET LANGUAGE OUT.png [--under LAYOUT] [--pose run|fused|split] [--night] LAYOUT...
//
// --under draws a screen beneath the pop-up background first, as pop-ups are shown.
// With "Layouts/gameworld.xml" the picture is a frozen moment of a run: the first sky of
// the position file, the pair in the pose asked for (running, at the top of a fused jump,
// or at the top of a split) with its collision boxes outlined where the game would have
// them, and obstacles on their tracts; --night shows the night-mode layout.

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ShotScreen.h"
#include "ShotWorld.h"
#include "platform/app/SharedState.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"
#include "platform/render/NinePatchSprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

struct Options {
    std::string assets, set, language, out, under, pose = "run";
    bool night = false;
    std::vector<std::string> layouts;
};

// Loads the layouts into the screen; the game world's layout goes into a world of its own.
void fill(ShotScreen* screen, const std::vector<std::string>& layouts, Size size, const std::string& pose, bool night) {
    const std::string world = "Layouts/gameworld.xml";
    std::optional<ShotWorld> game;
    for (const std::string& layout : layouts)
        if (layout == world) game.emplace(screen, size, pose, night);
    for (const std::string& layout : layouts) screen->loadPlist(layout, layout == world ? game->layer() : screen, false);
    if (game) game->stage(screen->markers());
}

bool parse(int argc, char** argv, Options& o) {
    if (argc < 6) return false;
    o.assets = argv[1], o.set = argv[2], o.language = argv[3], o.out = argv[4];
    for (int i = 5; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--under" && i + 1 < argc) o.under = argv[++i];
        else if (arg == "--pose" && i + 1 < argc) o.pose = argv[++i];
        else if (arg == "--night") o.night = true;
        else if (arg.rfind("--", 0) == 0) return false;
        else o.layouts.push_back(arg);
    }
    return !o.layouts.empty() && (o.pose == "run" || o.pose == "fused" || o.pose == "split");
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: layoutshot ASSETS SET LANGUAGE OUT.png [--under LAYOUT] "
                             "[--pose run|fused|split] [--night] LAYOUT...\n");
        return 2;
    }
    SdlPlatform sdl;
    FileUtils& files = FileUtils::shared();
    files.setSearchRoot(o.assets);
    files.setResourceDirectory(o.set);
    files.setLanguageCode(o.language);
    files.setPopupNotify(false);
    PlistValue res = PropertyList::readFile("res.cfg");
    const Size size{res["ResWidth"].floatValue(), res["ResHeight"].floatValue()};
    if (size.width <= 0 || size.height <= 0) {
        std::fprintf(stderr, "layoutshot: %s/%s/res.cfg gives no size\n", o.assets.c_str(), o.set.c_str());
        return 2;
    }
    GLView& view = GLView::shared();
    view.setFrameSize(size);
    view.setDesignResolutionSize(size);
    Director& director = Director::shared();
    director.setOpenGLView(&view);
    auto target = SdlOffscreenTarget::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) {
        std::fprintf(stderr, "layoutshot: no offscreen surface\n");
        return 2;
    }
    {
        SdlRenderer renderer(target->sdlRenderer(), view);
        director.setRenderer(&renderer);
        Scene* scene = Scene::create();
        if (!o.under.empty()) {
            ShotScreen* below = BaseScene::create<ShotScreen>();
            scene->addChild(below, -1);
            fill(below, {o.under}, size, "run", false);
            NinePatchSprite* dim = NinePatchSprite::create("Sprites/k4vpopbg.png");
            if (dim) {
                dim->setContentSize(size);
                dim->setPosition(size.width / 2, size.height / 2);
                scene->addChild(dim, 0);
            }
        }
        ShotScreen* screen = BaseScene::create<ShotScreen>();
        scene->addChild(screen, 1, 1);
        fill(screen, o.layouts, size, o.pose, o.night);
        director.runWithScene(scene);
        for (int i = 0; i < 3; ++i) director.stepFrame(1.0f / 60);
        bool saved = target->savePng(o.out);
        director.setRenderer(nullptr);
        resetSharedState();
        if (!saved) {
            std::fprintf(stderr, "layoutshot: cannot write %s\n", o.out.c_str());
            return 1;
        }
    }
    std::printf("layoutshot: %s\n", o.out.c_str());
    return 0;
}
