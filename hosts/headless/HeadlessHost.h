#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "hosts/headless/HeadlessOptions.h"
#include "hosts/headless/RunReport.h"

namespace platform {
class Application;
}

namespace headless {

// The frame loop of the desktop host with no window: SDL's software renderer (or, asked, the
// GL ES one on an EGL context of its own) draws into an offscreen picture the size of the window, the fake clock (starting at 1,000,000 s plus the
// seed, so that the seed also reaches what the game seeds from the time) moves on by the
// director's frame interval before every frame, lrand48 is seeded once, and input comes
// from the options, a replay or the bot, through the window's touch and key handlers. It
// runs the application it is given and watches it for the report.
class HeadlessHost {
public:
    using Report = RunReport;

    static constexpr const char* kProgram = "zukdax-headless";

    // The whole program: parses the arguments that follow the program name, runs, writes the
    // report (or the usage) to `out` and any error as one line to `err`. Returns the exit
    // status: 0, 1 when the run failed, 2 for a bad command line.
    static int main(std::span<const std::string> args, const std::string& defaultAssets,
                    platform::Application& application, std::ostream& out, std::ostream& err);

    // One run. False, with the reason in `error`, when the application does not launch, the
    // picture or the test configuration cannot be made, or a screenshot, the report or the
    // recording cannot be written.
    static bool run(const HeadlessOptions& options, platform::Application& application, Report& report,
                    std::string& error);
};

}  // namespace headless
