/*
 * Ties the start-up interface to its Java and desktop implementations; the choice between them is
 * left to the shared seam template, and callers see only the interface.
 */
#include "YIVExtensions/YIVCommon/Bridges/StartupBackend.h"

#include "YIVExtensions/YIVCommon/Bridges/BackendSeam.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopStartupBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/JniStartupBackend.h"

namespace {

using Seam = BackendSeam<StartupBackend, JniStartupBackend, DesktopStartupBackend>;

}  // namespace

StartupBackend& StartupBackend::current() { return Seam::current(); }

StartupBackend* StartupBackend::install(StartupBackend* backend) { return Seam::install(backend); }
