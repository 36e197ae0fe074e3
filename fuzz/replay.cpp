// Recordings: any file read as the headless host reads --replay; one it refuses is refused
// in one line, and one it takes is written again and read back to the same run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "FuzzPlatform.h"
#include "hosts/headless/HeadlessOptions.h"
#include "hosts/headless/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform;
    const std::string path = FuzzPlatform::write("run.json", FuzzPlatform::text(data, size));
    const std::vector<std::string> args{"--replay", path};
    std::string error;
    const std::optional<headless::HeadlessOptions> options =
        headless::HeadlessOptions::parse(args, FuzzPlatform::folder(), error);
    if (!options) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const headless::Replay& replay = *options->replay;
    const std::string again = FuzzPlatform::folder() + "/again.json";
    if (!replay.write(again, error)) std::abort();
    const std::optional<headless::Replay> back = headless::Replay::read(again, error);
    if (!back || back->seed != replay.seed || back->size != replay.size || back->language != replay.language ||
        back->config != replay.config || back->frames != replay.frames || back->inputs != replay.inputs)
        std::abort();
    return 0;
}
