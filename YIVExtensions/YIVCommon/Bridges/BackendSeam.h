#pragma once

#include <utility>

#include "platform/jni/JniHelper.h"

// Which implementation a bridge's seam uses: the one a test installed, else the Java side
// when a Java VM loaded the library, else the native desktop one. Each backend interface
// forwards its current() and install() here; the two implementations are made on first use
// and live until the process ends.
template <class Backend, class Java, class Desktop>
class BackendSeam {
public:
    static Backend& current() {
        static Java java;
        static Desktop desktop;
        if (sInstalled) return *sInstalled;
        if (platform::JniHelper::getJavaVM()) return java;
        return desktop;
    }

    // Installs a backend (not owned); nullptr restores the choice. Returns the previous one.
    static Backend* install(Backend* backend) { return std::exchange(sInstalled, backend); }

private:
    static inline Backend* sInstalled = nullptr;
};
