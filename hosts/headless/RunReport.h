#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace headless {

// What a headless run showed, for its JSON report: how long it ran, the screens in the
// order they came to the top, every run of the game with its distance and lives lost, and
// the real time the frames took, split into logic (input, timers, actions) and drawing.
// Everything but the times follows from the inputs and the seed alone, so a replay gives
// the same report apart from them.
struct RunReport {
    struct Run {
        int startFrame = 0;
        std::optional<int> endFrame;  // none while it still runs at the last frame
        std::int32_t distance = 0;
        int livesLost = 0;
    };
    struct Times {
        double totalMs = 0;
        double worstMs = 0;
        void add(double ms);
    };

    int frames = 0;
    double simulatedSeconds = 0;
    std::string resourceSet;  // the asset folder the launch chose for the window, if any
    std::string player;  // who gave the input: "bot", "never-jumps", "replay" or "input"
    std::string renderer;  // what drew the frames: "software" or "gles"
    // Why the renderer asked for could not draw, the run going on with another; empty when
    // it could.
    std::string rendererNotice;
    std::vector<std::string> screens;
    std::vector<Run> runs;
    Times frame;  // whole frame steps
    Times logic;
    Times drawing;

    int runsEnded() const;
    std::int32_t highestDistance() const;
    // The report as a JSON document (mean and worst milliseconds per frame).
    std::string json() const;
    // False, with the reason in `error`, when the file cannot be written.
    bool write(const std::string& path, std::string& error) const;
};

}  // namespace headless
