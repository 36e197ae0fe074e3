/*
 * Defaults for derived actions: one that overrides only step() finishes after its first step.
 */
#include "platform/scene/Action.h"

namespace platform {

void Action::startWithTarget(Node* target) { mTarget = target; }
void Action::stop() { mTarget = nullptr; }
void Action::update(float) {}
bool Action::isDone() const { return true; }
Action* Action::reverse() const { return nullptr; }

}  // namespace platform
