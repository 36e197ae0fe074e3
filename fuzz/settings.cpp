// The settings reader over any file: every lookup the game and framework make, by group and
// entry, by group and sub-group, line by line and by entry alone. The lookups that fill
// caller arrays are left out: the caller sizes those from what it knows of its file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPlatform.h"
#include "YIVExtensions/YIVCommon/Settings/CfgConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform;
    const std::string path = FuzzPlatform::write("settings.txt", FuzzPlatform::text(data, size));
    CfgConfig config;
    config.CFG_OpenFile(path.c_str());
    char general[] = "[GENERAL]";
    char points[] = "[POINTS]";
    char colors[] = "[BgColors]";
    char count[] = "noofPoints";
    char maxBg[] = "MaxBg";
    char alpha[] = "Alpha";
    char name[] = "name";
    config.CFG_GetPrivateProfileStringInt(general, count);
    config.CFG_GetPrivateProfileStringStr(general, name);
    config.CFG_GetPrivateProfileStringStrWithoutQuotes(colors, alpha);
    config.CFG_GetPrivateProfileStringInt(colors, points, alpha);
    config.CFG_GetPrivateProfileStringStr(general, colors, name);
    config.CFG_GetPrivateProfileStringFileDataNumberOfEntries();
    config.CFG_GetEntryValueInt(maxBg);
    if (config.CFG_GetPrivateProfileStringIntStop(colors, maxBg) > 0)
        while (config.CFG_GetPrivateProfileStringSingleLine()) {}
    config.CFG_GetPrivateProfileStringStrStop(general, name);
    while (config.CFG_GetPrivateProfileStringFileData()) {}
    return 0;
}
