/*
 * Only builds delays; the waiting itself is the elapsed time that ActionInterval counts.
 */
#include "platform/actions/DelayTime.h"

namespace platform {

DelayTime* DelayTime::create(float duration) { return autoreleasedIfInitialised(new DelayTime, duration); }

DelayTime* DelayTime::reverse() const { return create(getDuration()); }

}  // namespace platform
