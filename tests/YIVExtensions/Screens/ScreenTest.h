#pragma once

#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "YIVExtensions/YIVCommon/Textbox/TextCache.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ControlButton.h"
#include "support/HeadlessTest.h"
#include "support/RecordingMessageBox.h"

namespace screens {

using namespace platform;

// A screen that writes down every hook the loader calls, binds its buttons as the game's
// screens do (its action on touch up inside, the focus on touch down) and counts back keys.
class ProbeScreen : public BaseScene {
public:
    void SetCCControlButtonSelector(ControlButton* button, const std::string& selector) override {
        calls.push_back("selector " + selector + (button->getParent() ? " in a parent" : ""));
        button->addTarget(this, handler<ControlHandler>(&ProbeScreen::onPressed), ControlEvent::TouchUpInside);
        button->addTarget(this, handler<ControlHandler>(&BaseScene::EnableHoverOnTouch), ControlEvent::TouchDown);
    }
    void GetUIReference(Node*, const std::string& name) override { calls.push_back("node " + name); }
    void GetUIReference(const std::string& name, float x, float y, float width, float height) override {
        calls.push_back("rect " + name + " " + std::to_string(static_cast<int>(x)) + "," +
                        std::to_string(static_cast<int>(y)) + "," + std::to_string(static_cast<int>(width)) + "," +
                        std::to_string(static_cast<int>(height)));
    }
    void OnXmlUILoaded() override { calls.push_back("loaded"); }
    void keyBackClicked() override { ++backKeys; }

    void onPressed(Ref* sender, unsigned int) { pressed.push_back(static_cast<Node*>(sender)); }

    // The registry's keys, in its order.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        if (m_uiRegistry)
            for (const Dictionary::Entry& entry : m_uiRegistry->entries()) out.push_back(entry.key);
        return out;
    }
    template <class T = Node>
    T* find(const std::string& key) const {
        return m_uiRegistry ? dynamic_cast<T*>(m_uiRegistry->objectForKey(key)) : nullptr;
    }
    std::size_t loadedCount() const { return m_loadedNodes ? m_loadedNodes->size() : 0; }

    std::vector<std::string> calls;
    std::vector<Node*> pressed;
    int backKeys = 0;
};

// A fresh platform whose assets are the screen fixtures (layouts, a sheet, animation and
// tab files, the text tables), decoded and drawn by the SDL backends, with the log and
// message boxes recorded; the process-wide switches of the framework are put back after.
class ScreenTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/ui");
        FileUtils::shared().setPopupNotify(false);
        yiv::TextCache::sharedTextCache()->reset();
    }

    void TearDown() override {
        HeadlessTest::TearDown();
        yiv::TextCache::sharedTextCache()->reset();
        HandSet::mEnabled = false;
        BaseScene::m_mute = false;
        BaseScene::m_CurrentOrientation = 2;
    }

    // A probe screen as the screens' factories make them: the child with tag 1 of a new
    // running scene.
    ProbeScreen* runScreen() {
        ProbeScreen* screen = BaseScene::create<ProbeScreen>();
        Scene* scene = Scene::create();
        scene->addChild(screen, 1, 1);
        Director::shared().runWithScene(scene);
        stepFrames(1);
        return screen;
    }

    SdlPlatform mSdl;
    RecordingLogSink mLog;
    RecordingMessageBox mBoxes;
};

}  // namespace screens
