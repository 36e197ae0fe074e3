/*
 * Saves a run's settings and inputs as JSON and loads them again. Writing and reading have to
 * agree on the keys, the kind names and the version. On reading, broken JSON, absent keys, wrong
 * types and values out of range all end as exceptions, which one handler turns into a single error
 * line, so a caller gets a complete replay or none.
 */
#include "hosts/headless/Replay.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace headless {

namespace {

using nlohmann::json;

constexpr const char* kFormat = "zukdax-replay";

// Indexed by the enum's value, so the order has to match the enum and the loop below has to cover
// every name. The names are stored in files, so changing one makes earlier recordings unreadable.
const char* const kKindNames[] = {"touch-down", "touch-up", "key-down", "key-up"};

const char* nameOf(InputEvent::Kind kind) { return kKindNames[static_cast<int>(kind)]; }

std::optional<InputEvent::Kind> kindNamed(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kKindNames[i]) return static_cast<InputEvent::Kind>(i);
    return std::nullopt;
}

bool isTouch(InputEvent::Kind kind) { return kind == InputEvent::Kind::TouchDown || kind == InputEvent::Kind::TouchUp; }

json toJson(const InputEvent& input) {
    json entry{{"frame", input.frame}, {"kind", nameOf(input.kind)}};
    if (isTouch(input.kind)) {
        entry["id"] = input.id;
        entry["x"] = input.point.x;
        entry["y"] = input.point.y;
    } else {
        entry["code"] = input.code;
    }
    return entry;
}

InputEvent inputFrom(const json& entry, int frames) {
    InputEvent input;
    input.frame = entry.at("frame").get<int>();
    std::optional<InputEvent::Kind> kind = kindNamed(entry.at("kind").get<std::string>());
    if (!kind) throw std::invalid_argument("an input of unknown kind " + entry.at("kind").dump());
    // One frame past the end is allowed because the releases of the last frame carry that number:
    // in a run of 60 frames 61 is accepted and 62 refused.
    if (input.frame < 1 || input.frame > frames + 1)
        throw std::invalid_argument("an input at frame " + std::to_string(input.frame) + " outside the run");
    input.kind = *kind;
    if (isTouch(input.kind)) {
        input.id = entry.at("id").get<int>();
        input.point = {entry.at("x").get<float>(), entry.at("y").get<float>()};
    } else {
        input.code = entry.at("code").get<int>();
    }
    return input;
}

}  // namespace

bool Replay::write(const std::string& path, std::string& error) const {
    json document{{"format", kFormat}, {"version", kVersion},      {"seed", seed},
                  {"width", size.width}, {"height", size.height}, {"frames", frames}};
    // Written only when set; the reader leaves the language empty and the configuration blank when
    // the keys are absent.
    if (language) document["language"] = *language;
    if (!config.empty()) document["config"] = config;
    json& list = document["inputs"] = json::array();
    for (const InputEvent& input : inputs) list.push_back(toJson(input));
    std::ofstream out(path);
    out << document.dump(1) << '\n';
    // A stream that failed to open stays failed, so this one check after flushing covers opening
    // and writing alike.
    if (!out.flush()) {
        error = "cannot write the recording " + path;
        return false;
    }
    return true;
}

std::optional<Replay> Replay::read(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    try {
        const json document = json::parse(in);
        if (document.value("format", "") != kFormat || document.value("version", 0) != kVersion)
            throw std::invalid_argument("not a replay of version " + std::to_string(kVersion));
        Replay replay;
        replay.seed = document.at("seed").get<long>();
        replay.size = {document.at("width").get<float>(), document.at("height").get<float>()};
        replay.frames = document.at("frames").get<int>();
        // Checked before the inputs are read, since each input's frame is measured against this
        // length.
        if (replay.frames < 1 || replay.size.width < 1 || replay.size.height < 1)
            throw std::invalid_argument("no frames or no window");
        if (document.contains("language")) replay.language = document["language"].get<int>();
        replay.config = document.value("config", "");
        for (const json& entry : document.at("inputs")) replay.inputs.push_back(inputFrom(entry, replay.frames));
        return replay;
    } catch (const std::exception& problem) {
        error = "the replay " + path + " is unusable: " + problem.what();
        return std::nullopt;
    }
}

}  // namespace headless
