/*
 * Supplies test doubles for the scene tests: a node and an action that count what is done to them,
 * so a test can compare plain numbers and names after stepping frames. Both are handed out
 * autoreleased, so a test that needs one outside the tree must hold it itself.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Action.h"
#include "platform/scene/Node.h"
#include "platform/scene/Renderer.h"

namespace scene_test {

// A node that records its draws, updates and scheduled ticks.
struct Probe : platform::Node {
    explicit Probe(std::string n = {}, std::vector<std::string>* drawLog = nullptr)
        : name(std::move(n)), log(drawLog) {}
    static Probe* make(std::string name = {}, std::vector<std::string>* drawLog = nullptr) {
        return static_cast<Probe*>((new Probe(std::move(name), drawLog))->autorelease());
    }
    void draw(platform::Renderer&, const platform::AffineTransform&) override {
        // Without a log, draws go unrecorded, which suits tests that look only at the counters.
        if (log) log->push_back(name);
    }
    void update(float) override { ++updates; }
    void tick(float) { ++ticks; }

    std::string name;
    std::vector<std::string>* log;
    int updates = 0;
    int ticks = 0;
};

// An action that never ends and counts its steps.
struct CountingAction : platform::Action {
    static CountingAction* make() { return static_cast<CountingAction*>((new CountingAction)->autorelease()); }
    void step(float) override { ++steps; }
    bool isDone() const override { return false; }
    int steps = 0;
};

// Scheduling, cancelling and looking up must name the same callback, so the tests share this one
// value. It fits only objects that really are a Probe.
inline const auto kTick = platform::handler<platform::UpdateHandler>(&Probe::tick);

}  // namespace scene_test
