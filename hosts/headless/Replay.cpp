/*
 * Saves a run as JSON and reads one back with its values checked. write() collects the fields and
 * turns each input into an object through toJson; read() parses, confirms format and version, then
 * takes the frame count before the inputs because it bounds their frames. The helpers in between
 * throw on a bad value and read() turns that into one error line, so a caller gets a complete
 * replay or none. Field names must stay matched in both directions.
 */
#include "hosts/headless/Replay.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "hosts/headless/RunLimits.h"

namespace headless {

namespace {

using nlohmann::json;

constexpr const char* kFormat = "zukdax-replay";

// Indexed by the numeric value of InputEvent::Kind, so the order must follow that enum. The names
// also stand in saved files: changing one makes existing recordings unreadable.
const char* const kKindNames[] = {"touch-down", "touch-up", "key-down", "key-up"};

const char* nameOf(InputEvent::Kind kind) { return kKindNames[static_cast<int>(kind)]; }

std::optional<InputEvent::Kind> kindNamed(const std::string& name) {
    // The 4 is the length of kKindNames and has to grow with it.
    for (int i = 0; i < 4; ++i)
        if (name == kKindNames[i]) return static_cast<InputEvent::Kind>(i);
    return std::nullopt;
}

bool isTouch(InputEvent::Kind kind) { return kind == InputEvent::Kind::TouchDown || kind == InputEvent::Kind::TouchUp; }

// Touches carry an id and a point, other kinds a code; inputFrom asks for the same fields by kind.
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

// A value as the file has it, cut short: a refusal stays one line.
std::string shown(const json& value) {
    std::string text = value.dump();
    constexpr std::size_t kLongest = 40;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// A whole number from `low` to `high` under `name`, from a JSON number that holds one exactly
// (the window's sides are written as floats); anything else is refused with the bounds.
long long wholeNumber(const json& owner, const char* name, long long low, long long high) {
    const json& value = owner.at(name);
    if (value.is_number_unsigned()) {
        const unsigned long long whole = value.get<unsigned long long>();
        // A negative high is ruled out first, as the cast would turn it into a huge limit.
        if (high >= 0 && whole <= static_cast<unsigned long long>(high) && static_cast<long long>(whole) >= low)
            return static_cast<long long>(whole);
    } else if (value.is_number_integer()) {
        const long long whole = value.get<long long>();
        if (whole >= low && whole <= high) return whole;
    } else if (value.is_number_float()) {
        // Compared as doubles before any conversion: a double outside the range does not
        // convert to an integer at all.
        const double number = value.get<double>();
        // So 800.0 passes as 800 and 800.5 is refused. The upper test is strict against high + 1
        // because the largest 64-bit value rounds up to 2^63 as a double, which would not fit; the
        // integer test after the conversion keeps the exact bounds.
        if (std::isfinite(number) && number == std::trunc(number) && number >= static_cast<double>(low) &&
            number < static_cast<double>(high) + 1.0) {
            const long long whole = static_cast<long long>(number);
            if (whole >= low && whole <= high) return whole;
        }
    }
    throw std::invalid_argument("\"" + std::string(name) + "\" needs a whole number from " + std::to_string(low) +
                                " to " + std::to_string(high) + ", got " + shown(value));
}

int wholeInt(const json& owner, const char* name, int low, int high) {
    return static_cast<int>(wholeNumber(owner, name, low, high));
}

float finiteFloat(const json& owner, const char* name) {
    const json& value = owner.at(name);
    if (value.is_number()) {
        const double number = value.get<double>();
        // Checked as a double, since 1e300 is finite there yet lies outside what a float can hold.
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max())
            return static_cast<float>(number);
    }
    throw std::invalid_argument("\"" + std::string(name) + "\" needs a finite number, got " + shown(value));
}

// read() has already held frames to RunLimits::kMaxFrames, so frames + 1 cannot overflow; a run of
// 600 frames takes inputs up to frame 601.
InputEvent inputFrom(const json& entry, int frames) {
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    InputEvent input;
    // at() throws for a missing field, so an incomplete input is refused like one with a wrong
    // value.
    std::optional<InputEvent::Kind> kind = kindNamed(entry.at("kind").get<std::string>());
    if (!kind) throw std::invalid_argument("an input of unknown kind " + shown(entry.at("kind")));
    input.kind = *kind;
    // The inputs of the last frame come up before the one after it.
    input.frame = wholeInt(entry, "frame", 1, frames + 1);
    if (isTouch(input.kind)) {
        input.id = wholeInt(entry, "id", 0, kMaxInt);
        input.point = {finiteFloat(entry, "x"), finiteFloat(entry, "y")};
    } else {
        input.code = wholeInt(entry, "code", 0, kMaxInt);
    }
    return input;
}

}  // namespace

bool Replay::write(const std::string& path, std::string& error) const {
    json document{{"format", kFormat}, {"version", kVersion},      {"seed", seed},
                  {"width", size.width}, {"height", size.height}, {"frames", frames}};
    // Left out when unset; read() takes the absence as no language, and likewise a missing config
    // as an empty one.
    if (language) document["language"] = *language;
    if (!config.empty()) document["config"] = config;
    json& list = document["inputs"] = json::array();
    for (const InputEvent& input : inputs) list.push_back(toJson(input));
    std::ofstream out(path);
    out << document.dump(1) << '\n';
    // Flushing here brings out a failed open as well as a failed write, while it can still be
    // reported.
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
        const auto format = document.find("format"), version = document.find("version");
        // find() on something other than an object gives end(), so a file holding a list or a
        // number ends up in this message too.
        if (!document.is_object() || format == document.end() || *format != kFormat || version == document.end() ||
            *version != kVersion)
            throw std::invalid_argument("not a replay of version " + std::to_string(kVersion));
        Replay replay;
        replay.seed = static_cast<long>(
            wholeNumber(document, "seed", std::numeric_limits<long>::min(), std::numeric_limits<long>::max()));
        replay.size = {static_cast<float>(wholeInt(document, "width", 1, RunLimits::kMaxSide)),
                       static_cast<float>(wholeInt(document, "height", 1, RunLimits::kMaxSide))};
        replay.frames = wholeInt(document, "frames", 1, RunLimits::kMaxFrames);
        if (document.contains("language"))
            replay.language = wholeInt(document, "language", 0, RunLimits::kLanguages - 1);
        replay.config = document.value("config", "");
        const json& inputs = document.at("inputs");
        if (!inputs.is_array()) throw std::invalid_argument("\"inputs\" needs a list, got " + shown(inputs));
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            // Inputs are counted from 1 in messages, so a bad second entry is reported as input 2.
            try {
                replay.inputs.push_back(inputFrom(inputs[i], replay.frames));
            } catch (const std::exception& problem) {
                throw std::invalid_argument("input " + std::to_string(i + 1) + ": " + problem.what());
            }
        }
        return replay;
    } catch (const std::exception& problem) {
        // Parse errors, missing fields and refused values all arrive here.
        error = "the replay " + path + " is unusable: " + problem.what();
        return std::nullopt;
    }
}

}  // namespace headless
