// The tuning file: every entry read and checked in file order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPlatform.h"
#include "gameplay/GameTuning.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform;
    const std::string path = FuzzPlatform::write("qvconfig.txt", FuzzPlatform::text(data, size));
    GameTuning tuning;
    tuning.ReadConfigFile(path.c_str());
    return 0;
}
