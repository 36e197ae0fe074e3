/*
 * Leads both step() and direct updates to a single execute(), whatever the progress.
 */
#include "platform/actions/ActionInstant.h"

namespace platform {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    mDone = false;
}

void ActionInstant::step(float) { update(1); }

void ActionInstant::update(float) {
    if (mDone) return;
    // Set before execute(), so an update made from inside it does not run it again.
    mDone = true;
    execute();
}

}  // namespace platform
