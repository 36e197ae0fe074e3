/*
 * Ties the folder-listing interface to its two implementations; both static functions go through
 * one alias, so they work on the same seam.
 */
#include "YIVExtensions/YIVCommon/Bridges/UtilBackend.h"

#include "YIVExtensions/YIVCommon/Bridges/BackendSeam.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopUtilBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/JniUtilBackend.h"

namespace {

using Seam = BackendSeam<UtilBackend, JniUtilBackend, DesktopUtilBackend>;

}  // namespace

UtilBackend& UtilBackend::current() { return Seam::current(); }

UtilBackend* UtilBackend::install(UtilBackend* backend) { return Seam::install(backend); }
