#include "YIVExtensions/YIVCommon/Bridges/UtilBackend.h"

#include <utility>

#include "YIVExtensions/YIVCommon/Bridges/BackendChoice.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopUtilBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/JniUtilBackend.h"

namespace {

UtilBackend* gInstalled = nullptr;

}  // namespace

UtilBackend& UtilBackend::current() {
    static JniUtilBackend java;
    static DesktopUtilBackend desktop;
    return chooseBackend<UtilBackend>(gInstalled, java, desktop);
}

UtilBackend* UtilBackend::install(UtilBackend* backend) { return std::exchange(gInstalled, backend); }
