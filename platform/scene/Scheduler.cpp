#include "platform/scene/Scheduler.h"

#include "platform/base/RefPtr.h"
#include "platform/scene/Node.h"

namespace platform {

struct Scheduler::Entry {
    RefPtr<Ref> owner;
    RefPtr<Ref> callee;
    UpdateHandler handler = nullptr;  // none: the node's own update(dt)
    double interval = 0;
    double delay = 0;
    unsigned int repeat = kRepeatForever;
    unsigned int calls = 0;
    double elapsed = 0;  // since scheduling or since the last call
    bool paused = false;
    bool removed = false;

    bool matches(const Ref* c, UpdateHandler h) const { return !removed && callee.get() == c && handler == h; }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Ref* owner, Ref* callee, UpdateHandler handler, float interval, unsigned int repeat,
                         float delay, bool paused) {
    if (!owner || !callee || !handler) return;
    auto entry = std::make_unique<Entry>();
    entry->owner = owner;
    entry->callee = callee;
    entry->handler = handler;
    entry->interval = interval > 0 ? interval : 0;
    entry->delay = delay > 0 ? delay : 0;
    entry->repeat = repeat;
    entry->paused = paused;
    add(std::move(entry));
}

void Scheduler::scheduleOnce(Ref* owner, Ref* callee, UpdateHandler handler, float delay, bool paused) {
    schedule(owner, callee, handler, 0, 0, delay, paused);
}

void Scheduler::unschedule(const Ref* callee, UpdateHandler handler) {
    for (auto& entry : mEntries)
        if (entry->matches(callee, handler)) remove(*entry);
    sweepUnlessTicking();
}

bool Scheduler::isScheduled(const Ref* callee, UpdateHandler handler) const {
    for (const auto& entry : mEntries)
        if (entry->matches(callee, handler)) return true;
    return false;
}

void Scheduler::scheduleUpdate(Node* node, bool paused) {
    if (!node) return;
    auto entry = std::make_unique<Entry>();
    entry->owner = node;
    entry->callee = node;
    entry->paused = paused;
    add(std::move(entry));
}

void Scheduler::unscheduleUpdate(Node* node) { unschedule(node, nullptr); }

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    for (auto& entry : mEntries)
        if (!entry->removed && (entry->owner.get() == target || entry->callee.get() == target)) remove(*entry);
    sweepUnlessTicking();
}

void Scheduler::unscheduleAll() {
    for (auto& entry : mEntries) remove(*entry);
    sweepUnlessTicking();
}

void Scheduler::pauseTarget(const Ref* owner) {
    for (auto& entry : mEntries)
        if (entry->owner.get() == owner) entry->paused = true;
}

void Scheduler::resumeTarget(const Ref* owner) {
    for (auto& entry : mEntries)
        if (entry->owner.get() == owner) entry->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* owner) const {
    for (const auto& entry : mEntries)
        if (!entry->removed && entry->owner.get() == owner && entry->paused) return true;
    return false;
}

void Scheduler::update(float dt) {
    // A callback that steps the scheduler itself would tick entries twice in one frame.
    if (mTicking) return;
    mTicking = true;
    // Entries appended by callbacks lie beyond `count` and wait for the next tick; the
    // vector may grow, but entries are only erased by the sweep after the walk.
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *mEntries[i];
        if (entry.removed || entry.paused) continue;
        if (fire(entry, dt)) remove(entry);
    }
    mTicking = false;
    sweepUnlessTicking();
}

void Scheduler::add(std::unique_ptr<Entry> entry) {
    unschedule(entry->callee.get(), entry->handler);
    entry->paused = entry->paused || isTargetPaused(entry->owner.get());
    mEntries.push_back(std::move(entry));
}

// Only marks the entry: the walks over the list stay valid, and the sweep erases it.
void Scheduler::remove(Entry& entry) {
    entry.removed = true;
    mNeedsSweep = true;
}

void Scheduler::sweepUnlessTicking() {
    if (mTicking || !mNeedsSweep) return;
    mNeedsSweep = false;
    // The released references may destroy objects whose destructors unschedule: keep the
    // list whole before letting them go.
    std::vector<std::unique_ptr<Entry>> kept;
    std::vector<std::unique_ptr<Entry>> dead;
    kept.reserve(mEntries.size());
    for (auto& entry : mEntries) (entry->removed ? dead : kept).push_back(std::move(entry));
    mEntries.swap(kept);
}

// Advances one entry by a tick and calls it when due; true when it has run its last time.
bool Scheduler::fire(Entry& entry, float dt) {
    entry.elapsed += dt;
    if (!entry.handler) {
        static_cast<Node*>(entry.callee.get())->update(dt);
        return false;
    }
    const double wait = entry.calls == 0 ? entry.delay : entry.interval;
    if (entry.elapsed < wait) return false;
    const auto passed = static_cast<float>(entry.elapsed);
    entry.elapsed = 0;
    ++entry.calls;
    // The entry keeps the callee alive even if the callback unschedules it.
    (entry.callee.get()->*entry.handler)(passed);
    return entry.repeat != kRepeatForever && entry.calls > entry.repeat;
}

}  // namespace platform
