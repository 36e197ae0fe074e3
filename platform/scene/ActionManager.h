#pragma once

#include <cstddef>
#include <vector>

namespace platform {

class Action;
class Node;

// Runs every node's actions; the director steps it once per frame. It retains each
// action and its target while the action runs. Actions may be added or removed from
// inside an action's step or completion callback.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry;
    std::vector<Entry*> mEntries;
};

}  // namespace platform
