/*
 * Checks which layers hear a key, in which order and with which callback. Each test puts logging
 * layers into a running scene, sends keys through the fixture's helpers and compares one shared
 * log, so the log shows both the order across layers and the kind of event. A layer takes part
 * while its keypad switch is on and it is running, and both conditions are tested on their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Director.h"
#include "platform/scene/KeyDispatcher.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessTest.h"

namespace {

using namespace platform;

// A layer that logs the keys it hears; a hook lets a key change the registrations.
struct KeyLayer : Layer {
    KeyLayer(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    static KeyLayer* make(std::string name, std::vector<std::string>& log) {
        auto* layer = new KeyLayer(std::move(name), log);
        layer->autorelease();
        return layer;
    }
    void keyClicked(int keyCode, int state) override {
        log.push_back(name + ":" + std::to_string(keyCode) + "/" + std::to_string(state));
        // The hook runs after the log entry and while the key is still being delivered, so it can
        // change registrations in the middle of a dispatch.
        if (onKey) onKey();
    }
    void keyBackClicked() override { log.push_back(name + ":back"); }
    void keyMenuClicked() override { log.push_back(name + ":menu"); }

    std::string name;
    std::vector<std::string>& log;
    std::function<void()> onKey;
};

class KeyDispatcherTest : public support::HeadlessTest {
protected:
    KeyLayer* addLayer(const std::string& name) {
        KeyLayer* layer = KeyLayer::make(name, log);
        // The switch goes on before the layer has a parent; the layer starts hearing keys when it
        // enters the running scene.
        layer->setKeypadEnabled(true);
        scene->addChild(layer);
        return layer;
    }
    void SetUp() override {
        HeadlessTest::SetUp();
        scene = Scene::create();
        Director::shared().runWithScene(scene);
        stepFrames(1);
    }
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(KeyDispatcherTest, KeysGiveState0OnPressAnd1OnReleaseButBackAndMenuOnlyOnPress) {
    addLayer("a");
    clickKey(20);
    clickKey(KeyDispatcher::kKeyBack);
    clickKey(KeyDispatcher::kKeyMenu);
    // This key is pressed and never released, so it leaves a single entry with state 0, unlike the
    // clicked key 20.
    pressKey(51);
    EXPECT_EQ(log, (std::vector<std::string>{"a:20/0", "a:20/1", "a:back", "a:menu", "a:51/0"}));
}

TEST_F(KeyDispatcherTest, EveryRegisteredLayerHearsAKeyInTheOrderRegistered) {
    addLayer("a");
    addLayer("b");
    KeyLayer* off = addLayer("off");
    off->setKeypadEnabled(false);
    pressKey(KeyDispatcher::kKeyBack);
    EXPECT_EQ(log, (std::vector<std::string>{"a:back", "b:back"}));
}

TEST_F(KeyDispatcherTest, SwitchesFlippedDuringAKeyApplyFromTheNextKey) {
    KeyLayer* a = addLayer("a");
    KeyLayer* b = addLayer("b");
    KeyLayer* c = KeyLayer::make("c", log);
    scene->addChild(c);
    // During the first key, b loses its registration before its turn and must stay silent, while c
    // gains one and must wait. The second key then reaches a and c only.
    a->onKey = [&] {
        b->setKeypadEnabled(false);
        c->setKeypadEnabled(true);
    };
    pressKey(19);
    a->onKey = nullptr;
    pressKey(19);
    EXPECT_EQ(log, (std::vector<std::string>{"a:19/0", "a:19/0", "c:19/0"}));
}

TEST_F(KeyDispatcherTest, ALayerHearsKeysOnlyWhileRunning) {
    KeyLayer* layer = KeyLayer::make("a", log);
    layer->setKeypadEnabled(true);
    pressKey(19);
    scene->addChild(layer);
    pressKey(20);
    layer->removeFromParent();
    pressKey(21);
    EXPECT_EQ(log, std::vector<std::string>{"a:20/0"});
    // Leaving the scene stops the keys but does not turn the switch off, so the layer would listen
    // again on its return.
    EXPECT_TRUE(layer->isKeypadEnabled());
}

}  // namespace
