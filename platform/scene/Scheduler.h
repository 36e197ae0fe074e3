#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "platform/base/Handlers.h"

namespace platform {

class Node;

// Runs timed callbacks once per frame. Each entry has an owner (the node it is paused,
// resumed and cleaned up with) and a callee (the object whose member is called; usually
// the owner itself). Both are retained while the entry lives.
//
// An entry waits `delay` seconds before its first call and `interval` seconds between
// calls (0: every tick), and runs 1 + `repeat` times in all (kRepeatForever: until
// unscheduled). Entries added during a tick wait for the next one; entries removed during
// a tick are not called again, so callbacks may schedule and unschedule freely.
class Scheduler {
public:
    static constexpr unsigned int kRepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Scheduling a (callee, handler) pair that is already scheduled replaces the old entry.
    void schedule(Ref* owner, Ref* callee, UpdateHandler handler, float interval, unsigned int repeat,
                  float delay, bool paused);
    void scheduleOnce(Ref* owner, Ref* callee, UpdateHandler handler, float delay, bool paused);
    void unschedule(const Ref* callee, UpdateHandler handler);
    bool isScheduled(const Ref* callee, UpdateHandler handler) const;

    // node->update(dt) every tick.
    void scheduleUpdate(Node* node, bool paused);
    void unscheduleUpdate(Node* node);

    // Every entry that the target owns or is called on.
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();

    void pauseTarget(const Ref* owner);
    void resumeTarget(const Ref* owner);
    bool isTargetPaused(const Ref* owner) const;

    void update(float dt);

private:
    struct Entry;
    void add(std::unique_ptr<Entry> entry);
    void remove(Entry& entry);
    void sweepUnlessTicking();
    bool fire(Entry& entry, float dt);

    std::vector<std::unique_ptr<Entry>> mEntries;
    bool mTicking = false;
    bool mNeedsSweep = false;
};

}  // namespace platform
