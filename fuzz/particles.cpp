// Particle files: any file over a real texture, the system run for a few seconds of frames
// and drawn each frame, through SDL's software renderer too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPlatform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool textureCopied = (FuzzPlatform::copyFixture("render/star.png", "star.png"), true);
    (void)textureCopied;
    FuzzPlatform platform;
    platform.alsoDrawWithSdl();
    const std::string path = FuzzPlatform::write("particles.plist", FuzzPlatform::text(data, size));
    platform::ParticleSystem* particles = platform::ParticleSystem::create(path);
    if (!particles) return 0;
    platform::Scene* scene = platform::Scene::create();
    scene->addChild(particles);
    platform::Director& director = platform::Director::shared();
    director.runWithScene(scene);
    for (int i = 0; i < 20; ++i) director.stepFrame(0.1f);
    return 0;
}
