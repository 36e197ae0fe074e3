#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/headless/InputEvent.h"
#include "platform/base/Geometry.h"

namespace headless {

// What a run needs to be played again frame for frame: its seed, window size, language,
// test configuration and length, and every input it was given, in the order delivered.
// Stored as JSON; numbers keep every bit, so a point read back is the point written.
struct Replay {
    static constexpr int kVersion = 1;

    long seed = 1;
    platform::Size size{800, 480};
    std::optional<int> language;  // the device language index, when the run steered it
    std::string config;           // the test configuration file, when the run had one
    int frames = 0;
    std::vector<InputEvent> inputs;

    // False, with the reason in one line in `error`, when the file cannot be written.
    bool write(const std::string& path, std::string& error) const;
    // nullopt, with the reason, when the file cannot be read, is not a replay of this
    // version, holds a number outside the bounds the command line keeps (RunLimits) or an
    // input that does not fit the run (a frame outside it, an unknown kind).
    static std::optional<Replay> read(const std::string& path, std::string& error);
};

}  // namespace headless
