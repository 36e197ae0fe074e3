#include <iostream>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"
#include "hosts/common/ApplicationChoice.h"
#include "hosts/common/AssetFolder.h"
#include "hosts/common/DeviceLanguage.h"
#include "hosts/desktop/DesktopHost.h"

// The game by default; "--demo" shows the platform's demo scene instead. A desktop
// window opens the help page's links to elsewhere in the user's browser and speaks the
// user's language.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string assets =
        hosts::defaultAssetFolder(hosts::runningProgram(), ZUKDAX_INSTALLED_ASSETS, ZUKDAX_ASSETS);
    DesktopWebViewBackend::setOpensBrowser(true);
    return hosts::runChosenApplication(args, ZUKDAX_VERSION, [&](platform::Application& application) {
        application.setCurrentLanguage(hosts::systemLanguageIndex());
        return desktop::DesktopHost::main(args, assets, application, std::cerr);
    });
}
