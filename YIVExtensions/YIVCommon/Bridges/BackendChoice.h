#pragma once

#include "platform/jni/JniHelper.h"

// Which implementation a bridge's seam uses: the one a test installed, else the Java side
// when a Java VM loaded the library, else the native desktop one.
template <class Backend>
Backend& chooseBackend(Backend* installed, Backend& java, Backend& desktop) {
    if (installed) return *installed;
    return platform::JniHelper::getJavaVM() ? java : desktop;
}
