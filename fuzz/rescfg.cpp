// Resource sets: the input cut into the "res.cfg" files of two sets, one chosen for an
// 800x480 window as at launch, then a frame drawn and a touch taken at the design
// resolution that the chosen set gives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzPlatform.h"
#include "YIVExtensions/YIVCommon/ResourceSets/TargetResourceUtil.h"
#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool pictureCopied = (FuzzPlatform::copyFixture("render/star.png", "star.png"), true);
    (void)pictureCopied;
    FuzzPlatform platform;
    const std::vector<std::string> folders{"Resource800x480", "Resource1280x720"};
    const std::vector<std::string_view> files = FuzzPlatform::pieces(FuzzPlatform::text(data, size), folders.size());
    for (std::size_t i = 0; i < folders.size(); ++i) FuzzPlatform::write(folders[i] + "/res.cfg", files[i]);
    // The desktop listing finds the two folders in the private folder.
    YIVTargetResolve::reset();
    TargetResourceUtil::reset();
    TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();

    platform::Scene* scene = platform::Scene::create();
    platform::Sprite* sprite = platform::Sprite::create(FuzzPlatform::folder() + "/star.png");
    if (sprite) scene->addChild(sprite);
    platform::Director& director = platform::Director::shared();
    director.runWithScene(scene);
    director.stepFrame(1.0f / 60);
    int finger = 0;
    platform::Vec2 point{400, 240};
    platform::GLView::shared().handleTouchesBegin({&finger, 1}, {&point, 1});
    platform::GLView::shared().handleTouchesEnd({&finger, 1}, {&point, 1});
    TargetResourceUtil::reset();
    YIVTargetResolve::reset();
    return 0;
}
