// Layouts: any file loaded into a running screen over the screen fixtures' sheets and text
// tables, loaded again in place of itself, drawn a frame, then cleaned up as a screen is.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPlatform.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform(ZUKDAX_FIXTURES "/ui");
    const std::string path = FuzzPlatform::write("layout.xml", FuzzPlatform::text(data, size));
    BaseScene* screen = BaseScene::create();
    platform::Scene* scene = platform::Scene::create();
    scene->addChild(screen, 1, 1);
    platform::Director::shared().runWithScene(scene);
    screen->loadPlist(path, screen, false);
    screen->loadPlist(path, screen, true);
    platform::Director::shared().stepFrame(1.0f / 60);
    screen->cleanUpScene();
    return 0;
}
