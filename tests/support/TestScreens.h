#pragma once

#include <string>

#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFactory.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "platform/base/Dictionary.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ControlButton.h"

namespace support {

// A screen for the flow handler's tests: a BaseScene whose registry holds three layout
// buttons (with their navigation records): "enabled", "hidden" and "disabled", as named,
// plus one node without a record. It counts its OnAdFailed calls.
class TestScreen : public BaseScene {
public:
    bool init() override {
        if (!BaseScene::init()) return false;
        m_uiRegistry = platform::Dictionary::create();
        addButton("enabled", true, true);
        addButton("hidden", false, true);
        addButton("disabled", true, false);
        m_uiRegistry->setObject(platform::ControlButton::create(), "plain");
        return true;
    }
    platform::ControlButton* button(const std::string& name) const {
        return static_cast<platform::ControlButton*>(m_uiRegistry->objectForKey(name));
    }
    void OnAdFailed() override { ++adFailures; }

    int adFailures = 0;

private:
    void addButton(const char* name, bool visible, bool enabled) {
        platform::ControlButton* button = platform::ControlButton::create();
        button->setUserObject(platform::adopt(new TabIndex(name)).get());
        button->setVisible(visible);
        button->setEnabled(enabled);
        addChild(button);
        m_uiRegistry->setObject(button, name);
    }
};

// One class per screen of the game, so the handler can tell them apart.
template <yiv::ScreenId Id>
class TestScreenOf : public TestScreen {};

template <yiv::ScreenId Id>
platform::Scene* makeTestScene() {
    platform::Scene* scene = platform::Scene::create();
    scene->addChild(BaseScene::create<TestScreenOf<Id>>(), 1, 1);
    return scene;
}

template <yiv::ScreenId Id>
yiv::ScreenFactory testFactory() {
    return yiv::ScreenFactory::of<TestScreenOf<Id>>(&makeTestScene<Id>);
}

// Every screen of the game as a test screen.
inline void registerTestScreens(yiv::ScreenFlowHandler& flow) {
    using yiv::ScreenId;
    flow.registerScreen(ScreenId::Splash, testFactory<ScreenId::Splash>());
    flow.registerScreen(ScreenId::SplashAds, testFactory<ScreenId::SplashAds>());
    flow.registerScreen(ScreenId::Loading, testFactory<ScreenId::Loading>());
    flow.registerScreen(ScreenId::MainMenu, testFactory<ScreenId::MainMenu>());
    flow.registerScreen(ScreenId::GameWorld, testFactory<ScreenId::GameWorld>());
    flow.registerScreen(ScreenId::Pause, testFactory<ScreenId::Pause>());
    flow.registerScreen(ScreenId::GameOver, testFactory<ScreenId::GameOver>());
    flow.registerScreen(ScreenId::Help, testFactory<ScreenId::Help>());
}

// The screen layer of a scene as a test screen, or nullptr.
inline TestScreen* testScreenOf(platform::Scene* scene) {
    return scene ? dynamic_cast<TestScreen*>(scene->getChildByTag(1)) : nullptr;
}

}  // namespace support
