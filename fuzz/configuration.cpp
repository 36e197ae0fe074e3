// The configuration files: the input cut into "01config.xml", "02config.xml" and
// "03config.xml", read as at launch, then every switch read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzPlatform.h"
#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform;
    int number = 1;
    for (std::string_view piece : FuzzPlatform::pieces(FuzzPlatform::text(data, size), 3)) {
        char name[24];
        std::snprintf(name, sizeof name, "%02dconfig.xml", number++);
        FuzzPlatform::write(name, piece);
    }
    yiv::ConfigurationManager& config = *yiv::ConfigurationManager::sharedConfigurationManager();
    config.reset();
    config.parseConfigFile();
    config.enableAds();
    std::string read = config.getAdSDK();
    if (const char* path = config.getCustomSplashPath()) read += path;
    config.splashTimeout();
    config.enableSplashScreen();
    config.ifHandsetEnabled();
    config.enableGameLoadingScreen();
    return 0;
}
