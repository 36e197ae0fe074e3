#pragma once

namespace platform {

// Puts the process-wide platform objects back as a new process has them: every scene
// ended, callbacks, actions, input handlers and observers dropped, the texture,
// sprite-frame, animation and font caches emptied, the autorelease pool drained and the
// file utilities reset. Hosts call it when a run ends, tests around each case.
void resetSharedState();

}  // namespace platform
