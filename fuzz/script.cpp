// Scripts: any file read as the headless host reads --script. A refusal is one line; a run it
// takes keeps the command line's bounds and has every event within its frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "FuzzPlatform.h"
#include "hosts/headless/HeadlessOptions.h"
#include "hosts/headless/RunLimits.h"

namespace {

bool withinTheRun(int frame, int frames) { return frame >= 1 && frame <= frames; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using headless::HeadlessOptions;
    using headless::RunLimits;
    FuzzPlatform platform;
    const std::string path = FuzzPlatform::write("run.script", FuzzPlatform::text(data, size));
    const std::vector<std::string> args{"--script", path};
    std::string error;
    const std::optional<HeadlessOptions> options = HeadlessOptions::parse(args, FuzzPlatform::folder(), error);
    if (!options) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const int frames = options->frames;
    if (frames < 1 || frames > RunLimits::kMaxFrames) std::abort();
    for (float side : {options->size.width, options->size.height})
        if (!(side >= 1 && side <= RunLimits::kMaxSide)) std::abort();
    for (const HeadlessOptions::Tap& tap : options->taps)
        if (!withinTheRun(tap.frame, frames)) std::abort();
    for (const HeadlessOptions::Key& key : options->keys)
        if (!withinTheRun(key.frame, frames) || key.code < 0) std::abort();
    for (const HeadlessOptions::Screenshot& shot : options->screenshots)
        if (!withinTheRun(shot.frame, frames)) std::abort();
    return 0;
}
