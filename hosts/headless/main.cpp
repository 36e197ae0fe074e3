/*
 * Starts a headless run: it works out the asset folder, lets the shared chooser pick the
 * application and hands that to the headless host with the standard output streams.
 */
#include <iostream>
#include <string>
#include <vector>

#include "hosts/common/ApplicationChoice.h"
#include "hosts/common/AssetFolder.h"
#include "hosts/headless/HeadlessHost.h"

// The game by default; "--demo" runs the platform's demo scene instead.
int main(int argc, char** argv) {
    // The program's own name is left out.
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string assets =
        hosts::defaultAssetFolder(hosts::runningProgram(), ZUKDAX_INSTALLED_ASSETS, ZUKDAX_ASSETS);
    return hosts::runChosenApplication(args, ZUKDAX_VERSION, [&](platform::Application& application) {
        return headless::HeadlessHost::main(args, assets, application, std::cout, std::cerr);
    });
}
