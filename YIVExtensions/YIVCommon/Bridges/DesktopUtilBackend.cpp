/*
 * Walks the top level of the search root and hands over the sorted folder names before returning;
 * error codes replace exceptions, so an unreadable root gives a logged, empty list.
 */
#include "YIVExtensions/YIVCommon/Bridges/DesktopUtilBackend.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

void DesktopUtilBackend::listAssetFolders() {
    const std::string& root = platform::FileUtils::shared().getSearchRoot();
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(root.empty() ? "." : root, error), end; !error && it != end;
         it.increment(error)) {
        // An entry whose kind cannot be read is skipped through its own code, so the walk goes on.
        std::error_code kind;
        if (it->is_directory(kind)) names.push_back(it->path().filename().string());
    }
    if (error) platform::Log::debug("DesktopUtil", "Cannot list the asset folders of %s", root.c_str());
    std::sort(names.begin(), names.end());
    YIVTargetResolve::sharedTargetResolve()->receiveAssetFolders(names);
}
