// Tab files: any file read over the buttons of a fixture layout, then the handset keys
// moving and pressing the focus wherever the file's records lead.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPlatform.h"
#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "platform/scene/Director.h"
#include "platform/scene/KeyDispatcher.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform(ZUKDAX_FIXTURES "/ui");
    HandSet::mEnabled = true;
    const std::string path = FuzzPlatform::write("layout.tab", FuzzPlatform::text(data, size));
    BaseScene* screen = BaseScene::create();
    platform::Scene* scene = platform::Scene::create();
    scene->addChild(screen, 1, 1);
    platform::Director& director = platform::Director::shared();
    director.runWithScene(scene);
    director.stepFrame(1.0f / 60);
    screen->loadPlist("Layouts/grid.xml", screen, false);
    screen->loadTabInfo(path);
    // Down, right, up, left, select, and once more round.
    for (int key : {20, 22, 19, 21, 20, 20, 22, 22, 51, 19, 21, 99}) {
        director.getKeyDispatcher().keyDown(key);
        director.getKeyDispatcher().keyUp(key);
    }
    director.stepFrame(1.0f / 60);
    HandSet::mEnabled = false;
    return 0;
}
