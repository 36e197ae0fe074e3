#pragma once

#include <type_traits>
#include <utility>

#include "platform/jni/JniHelper.h"

// Which implementation a bridge's seam uses: the one a test or a host installed, else the
// Java side when a Java VM loaded the library, else the native desktop one. Each backend
// interface forwards its current() and install() here; the implementations are made on
// first use and live until the process ends. A build with no desktop implementation (void:
// the page's, whose host installs its own at start) falls back on the Java side, which
// only logs when no VM is there.
template <class Backend, class Java, class Desktop>
class BackendSeam {
public:
    static Backend& current() {
        static Java java;
        if (sInstalled) return *sInstalled;
        if constexpr (std::is_void_v<Desktop>) {
            return java;
        } else {
            static Desktop desktop;
            if (platform::JniHelper::getJavaVM()) return java;
            return desktop;
        }
    }

    // Installs a backend (not owned); nullptr restores the choice. Returns the previous one.
    static Backend* install(Backend* backend) { return std::exchange(sInstalled, backend); }

private:
    static inline Backend* sInstalled = nullptr;
};
