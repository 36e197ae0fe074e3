/*
 * Wraps a plain function in a counted object, because the scheduler calls a member function on a
 * target, and schedules it for a single run.
 */
#include "YIVExtensions/YIVCommon/Bridges/NextFrame.h"

#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

namespace {

class NextFrameWork : public platform::Ref {
public:
    explicit NextFrameWork(void (*work)()) : mWork(work) {}
    void run(float) { mWork(); }

private:
    void (*mWork)();
};

}  // namespace

void runAtNextFrame(void (*work)()) {
    if (!work) return;
    // The local reference ends on return; the pending entry then depends on the scheduler's own.
    platform::RefPtr<NextFrameWork> entry = platform::adopt(new NextFrameWork(work));
    platform::Director::shared().getScheduler().scheduleOnce(
        entry.get(), entry.get(), platform::handler<platform::UpdateHandler>(&NextFrameWork::run), 0, false);
}
