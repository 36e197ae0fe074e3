#include "platform/scene/ActionManager.h"

#include <algorithm>
#include <utility>

#include "platform/base/RefPtr.h"
#include "platform/scene/Action.h"
#include "platform/scene/Node.h"

namespace platform {

// One target's running actions. Removed actions are only marked here and swept after the
// step, so that an action's callback may stop actions (its own included) safely.
struct ActionManager::Entry {
    RefPtr<Node> target;
    std::vector<RefPtr<Action>> actions;
    bool paused = false;
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() {
    removeAllActions();
    for (Entry* entry : mEntries) delete entry;
}

namespace {
template <class Entries>
auto findEntry(Entries& entries, const Node* target) {
    return std::find_if(entries.begin(), entries.end(), [&](auto* e) { return e->target.get() == target; });
}

// Empties the slot before stopping: a stop() that runs or stops actions on the same target
// may reshape the list the slot lives in.
void takeAndStop(RefPtr<Action>& slot) {
    RefPtr<Action> action = std::exchange(slot, nullptr);
    action->stop();
}
}  // namespace

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    auto it = findEntry(mEntries, target);
    Entry* entry = it != mEntries.end() ? *it : nullptr;
    if (!entry) {
        entry = new Entry{target, {}, paused};
        mEntries.push_back(entry);
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (Entry* entry : mEntries)
        for (std::size_t i = 0; i < entry->actions.size(); ++i)
            if (entry->actions[i] && entry->actions[i].get() == action) return takeAndStop(entry->actions[i]);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = findEntry(mEntries, target);
    if (it == mEntries.end()) return;
    Entry* entry = *it;
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) return takeAndStop(entry->actions[i]);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = findEntry(mEntries, target);
    if (it == mEntries.end()) return;
    // Actions that the stopped ones start meanwhile are not taken.
    Entry* entry = *it;
    const std::size_t count = entry->actions.size();
    for (std::size_t i = 0; i < count; ++i)
        if (entry->actions[i]) takeAndStop(entry->actions[i]);
}

void ActionManager::removeAllActions() {
    for (std::size_t i = 0; i < mEntries.size(); ++i) removeAllActionsFromTarget(mEntries[i]->target.get());
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = findEntry(mEntries, target);
    if (it == mEntries.end()) return nullptr;
    for (const auto& held : (*it)->actions)
        if (held && held->getTag() == tag) return held.get();
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    auto it = findEntry(mEntries, target);
    if (it == mEntries.end()) return 0;
    return std::count_if((*it)->actions.begin(), (*it)->actions.end(), [](const auto& a) { return bool(a); });
}

void ActionManager::pauseTarget(Node* target) {
    auto it = findEntry(mEntries, target);
    if (it != mEntries.end()) (*it)->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = findEntry(mEntries, target);
    if (it != mEntries.end()) (*it)->paused = false;
}

void ActionManager::update(float dt) {
    // Entries are deleted only by the sweep below, so walking by index stays valid while
    // steps add targets and actions or stop them.
    for (std::size_t e = 0; e < mEntries.size(); ++e) {
        Entry* entry = mEntries[e];
        if (entry->paused) continue;
        for (std::size_t i = 0; i < entry->actions.size(); ++i) {
            RefPtr<Action> action = entry->actions[i];
            if (!action) continue;
            action->step(dt);
            if (entry->actions[i].get() == action.get() && action->isDone()) {
                entry->actions[i] = nullptr;
                action->stop();
            }
        }
    }
    // Sweep finished actions and targets that have none left.
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        Entry* entry = *it;
        std::erase_if(entry->actions, [](const auto& a) { return !a; });
        if (entry->actions.empty()) {
            it = mEntries.erase(it);
            delete entry;
        } else {
            ++it;
        }
    }
}

}  // namespace platform
