#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hosts/headless/Replay.h"
#include "platform/base/Geometry.h"

namespace headless {

// What a headless run is told to do, from its flags and script files. Frames count from 1;
// input given for frame F is delivered just before frame F is stepped (a tap's finger and
// a key come up again just before frame F + 1; the taps of one frame are fingers 0, 1, ...
// in the order given), and a screenshot of frame F is taken once it is drawn. The scene
// starts during frame 1, so input reaches it from frame 2 on.
struct HeadlessOptions {
    struct Tap {
        int frame;
        platform::Vec2 point;  // window pixels, origin top left
    };
    struct Key {
        int frame;
        int code;  // Android key code
    };
    struct Screenshot {
        int frame;
        std::string path;
    };

    static constexpr int kMaxSide = 16384;

    int frames = 60;
    platform::Size size{800, 480};
    long seed = 1;
    std::string assets;  // the asset tree's root
    std::vector<Tap> taps;
    std::vector<Key> keys;
    std::vector<Screenshot> screenshots;
    bool log = false;  // the platform's debug log on standard error
    bool help = false;
    // The device language index the launch is told (0..6: EN, ZH, FR, IT, DE, ES, RU);
    // none leaves the platform's default.
    std::optional<int> language;
    std::string config;  // a configuration file that stands in for the resource set's own
    std::string report;  // where the JSON report goes
    bool autoplay = false;
    bool neverJump = false;  // the bot presses play and restart but never taps in a run
    std::string record;  // where the run's inputs go
    bool gles = false;   // drawn by the GL ES renderer on an EGL context of its own, not in software
    // The run to play again: its seed, size, language, configuration and length replace
    // the flags', and its inputs are the only ones.
    std::optional<Replay> replay;

    // Reads the arguments that follow the program name. nullopt, with the reason in one
    // line in `error`, for an unknown flag, a malformed value, a script that cannot be read
    // or an event after the last frame.
    static std::optional<HeadlessOptions> parse(std::span<const std::string> args, const std::string& defaultAssets,
                                                std::string& error);
    static const char* usage();
};

}  // namespace headless
