/*
 * Collects the names of the resource folders that the current UtilBackend reports. The first use
 * creates the singleton and requests the list; receiveAssetFolders filters the answer into the
 * list that callers copy.
 */
#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"

#include <memory>

#include "YIVExtensions/YIVCommon/Bridges/UtilBackend.h"
#include "platform/base/Log.h"

namespace {

constexpr const char* kLogTag = "YIVTargetResolve";
constexpr std::string_view kPrefix = "Resource";

std::unique_ptr<YIVTargetResolve>& instance() {
    static std::unique_ptr<YIVTargetResolve> sInstance;
    return sInstance;
}

}  // namespace

YIVTargetResolve* YIVTargetResolve::sharedTargetResolve() {
    std::unique_ptr<YIVTargetResolve>& shared = instance();
    if (!shared) {
        // Stored before the request, so that an answer arriving during the call finds this
        // instance.
        shared.reset(new YIVTargetResolve());
        UtilBackend::current().listAssetFolders();
    }
    return shared.get();
}

void YIVTargetResolve::receiveAssetFolders(const std::vector<std::string>& names) {
    platform::Log::debug(kLogTag, "Eneter here string count = %d", static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name shorter than the prefix is compared whole and fails; "Resource" alone passes.
        if (names[i].compare(0, kPrefix.size(), kPrefix) != 0) continue;
        // Names are appended, so a second delivery adds to the first.
        mFolders.push_back(names[i]);
        platform::Log::debug(kLogTag, "Asset Folders %d =  %s", static_cast<int>(i), names[i].c_str());
    }
}

void YIVTargetResolve::reset() { instance().reset(); }
