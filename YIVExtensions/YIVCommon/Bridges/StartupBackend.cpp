#include "YIVExtensions/YIVCommon/Bridges/StartupBackend.h"

#include <utility>

#include "YIVExtensions/YIVCommon/Bridges/BackendChoice.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopStartupBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/JniStartupBackend.h"

namespace {

StartupBackend* gInstalled = nullptr;

}  // namespace

StartupBackend& StartupBackend::current() {
    static JniStartupBackend java;
    static DesktopStartupBackend desktop;
    return chooseBackend<StartupBackend>(gInstalled, java, desktop);
}

StartupBackend* StartupBackend::install(StartupBackend* backend) { return std::exchange(gInstalled, backend); }
