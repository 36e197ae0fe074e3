#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/actions/ActionInterval.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace actions_test {

// A node inside the running scene, so its actions run with the director's frames.
class ActionsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        director.runWithScene(platform::Scene::create());
        director.stepFrame(0);
        node = platform::Node::create();
        director.getRunningScene()->addChild(node);
    }
    void TearDown() override {
        director.reset();
        platform::AutoreleasePool::shared().drain();
    }
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) director.stepFrame(dt);
    }

    platform::Director& director = platform::Director::shared();
    platform::Node* node = nullptr;  // owned by the scene
};

// The object whose members the callback actions call.
struct Recorder : platform::Ref {
    void onCall() { ++calls; }
    void onNode(platform::Node* node) { nodes.push_back(node); }
    void onNodeData(platform::Node* node, void* data) { nodeData.emplace_back(node, data); }
    void stopNodeActions(platform::Node* node) {
        nodes.push_back(node);
        node->stopAllActions();
    }

    int calls = 0;
    std::vector<platform::Node*> nodes;
    std::vector<std::pair<platform::Node*, void*>> nodeData;
};

// An interval action written the way game code writes one: its own factory on top of
// initWithDuration(), and a log of what the action manager asks of it.
class Probe : public platform::ActionInterval {
public:
    static Probe* actionWithDuration(float duration, std::vector<std::string>* log) {
        auto* probe = new Probe(log);
        if (!probe->initWithDuration(duration)) {
            probe->release();
            return nullptr;
        }
        probe->autorelease();
        return probe;
    }

    void startWithTarget(platform::Node* target) override {
        ActionInterval::startWithTarget(target);
        mLog->push_back("start");
    }
    void update(float progress) override { mLog->push_back("update " + std::to_string(progress)); }
    void stop() override {
        mLog->push_back("stop");
        ActionInterval::stop();
    }

private:
    explicit Probe(std::vector<std::string>* log) : mLog(log) {}
    std::vector<std::string>* mLog;
};

}  // namespace actions_test
