/*
 * Turns the figures gathered during a run into JSON. Times accumulates totals and worst values as
 * frames are added; json() derives means, counts and the highest distance from the fields at the
 * moment of the call, and write() saves that same text.
 */
#include "hosts/headless/RunReport.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace headless {

void RunReport::Times::add(double ms) {
    totalMs += ms;
    worstMs = std::max(worstMs, ms);
}

// The optional is tested for presence, so a run that ended at frame 0 counts as ended.
int RunReport::runsEnded() const {
    return static_cast<int>(std::count_if(runs.begin(), runs.end(), [](const Run& run) { return run.endFrame; }));
}

std::int32_t RunReport::highestDistance() const {
    // Zero is also the answer when there are no runs.
    std::int32_t highest = 0;
    for (const Run& run : runs) highest = std::max(highest, run.distance);
    return highest;
}

std::string RunReport::json() const {
    using nlohmann::json;
    auto times = [this](const Times& t) {
        // The three timings share the report's one frame count: 300 ms over 20 frames gives a mean
        // of 15. With no frames the mean is 0, avoiding a division by zero.
        return json{{"mean_ms", frames > 0 ? t.totalMs / frames : 0.0}, {"worst_ms", t.worstMs}};
    };
    json list = json::array();
    for (const Run& run : runs) {
        list.push_back({{"start_frame", run.startFrame},
                        {"end_frame", run.endFrame ? json(*run.endFrame) : json(nullptr)},
                        {"distance", run.distance},
                        {"lives_lost", run.livesLost}});
    }
    const json document{{"frames", frames},
                        {"simulated_seconds", simulatedSeconds},
                        {"resource_set", resourceSet},
                        {"player", player},
                        {"renderer", renderer},
                        {"screens", screens},
                        {"runs_started", runs.size()},
                        {"runs_ended", runsEnded()},
                        {"runs", list},
                        {"highest_distance", highestDistance()},
                        {"frame_time", {{"frame", times(frame)}, {"logic", times(logic)}, {"drawing", times(drawing)}}}};
    return document.dump(2) + "\n";
}

bool RunReport::write(const std::string& path, std::string& error) const {
    std::ofstream out(path);
    out << json();
    // A failed open shows up here too, as the stream stays in its failed state.
    if (!out.flush()) {
        error = "cannot write the report " + path;
        return false;
    }
    return true;
}

}  // namespace headless
