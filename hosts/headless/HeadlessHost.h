#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "hosts/headless/HeadlessOptions.h"

namespace platform {
class Application;
}

namespace headless {

// The frame loop of the desktop host with no window: SDL's software renderer draws into an
// offscreen picture the size of the window, the fake clock moves on by the director's frame
// interval before every frame, lrand48 is seeded once, and input comes from the options.
// It runs the application it is given.
class HeadlessHost {
public:
    struct Report {
        int frames = 0;
        double meanMs = 0;  // of the frame steps (update and drawing), in real time
        double worstMs = 0;
    };

    static constexpr const char* kProgram = "zukdax-headless";

    // The whole program: parses the arguments that follow the program name, runs, writes the
    // report (or the usage) to `out` and any error as one line to `err`. Returns the exit
    // status: 0, 1 when the run failed, 2 for a bad command line.
    static int main(std::span<const std::string> args, const std::string& defaultAssets,
                    platform::Application& application, std::ostream& out, std::ostream& err);

    // One run. False, with the reason in `error`, when the application does not launch, the
    // picture cannot be made or a screenshot cannot be written.
    static bool run(const HeadlessOptions& options, platform::Application& application, Report& report,
                    std::string& error);
};

}  // namespace headless
