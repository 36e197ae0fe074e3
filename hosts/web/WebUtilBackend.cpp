/*
 * Turns the page's newline-separated folder list into names and gives them to the target resolver
 * before returning.
 */
#include "hosts/web/WebUtilBackend.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"

extern "C" {
// The manifest's folder names, one a line: malloc'd.
char* zukdax_page_asset_folders();
}

void WebUtilBackend::listAssetFolders() {
    char* list = zukdax_page_asset_folders();
    std::vector<std::string> names;
    // The stream copies the text; a null list yields no names, and blank lines are skipped.
    std::istringstream lines(list ? list : "");
    for (std::string name; std::getline(lines, name);)
        if (!name.empty()) names.push_back(name);
    std::free(list);
    YIVTargetResolve::sharedTargetResolve()->receiveAssetFolders(names);
}
