/*
 * Turns command-line words and script lines into one HeadlessOptions, or into a one-line reason
 * why not. Parser walks the words, looks each flag up in kFlags to learn whether it takes a value,
 * and stores the result; --script feeds a file's lines through the same apply, so both sources
 * share one set of rules. Checks that need the whole command wait until the words are read: parse
 * then lets a replay overrule the flags and refuses events past the last frame. The first error
 * ends the parsing, and the half-filled options are dropped.
 */
#include "hosts/headless/HeadlessOptions.h"

#include "hosts/common/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace headless {

namespace {

// Succeeds only if the whole text is a number that fits: "12x", " 12", "+12" and an empty text
// fail. The output may have been written even so, as with the 12 of "12x".
template <class Number>
bool number(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    auto [stop, status] = std::from_chars(text.data(), end, out);
    return status == std::errc() && stop == end;
}

// "FIRST<separator>REST" split at the first separator.
bool split(std::string_view text, char separator, std::string_view& first, std::string_view& rest) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return false;
    // Both results are views into the text and live no longer than it does. Only the first
    // separator counts, so "5:a:b" gives "5" and "a:b"; without one, neither result is touched.
    first = text.substr(0, at);
    rest = text.substr(at + 1);
    return true;
}

struct Flag {
    const char* name;
    bool takesValue;
};

// takesValue decides whether the next word belongs to the flag. A new flag needs a branch in apply
// too: one that takes a value but has no branch would end up in event and be read as a screenshot.
constexpr Flag kFlags[] = {
    {"--log", false},    {"--help", false},  {"--frames", true}, {"--size", true},     {"--seed", true},
    {"--assets", true},  {"--tap", true},    {"--key", true},    {"--script", true},   {"--screenshot", true},
    {"--lang", true},    {"--config", true}, {"--report", true}, {"--autoplay", false}, {"--record", true},
    {"--replay", true},  {"--never-jump", false}, {"--renderer", true},
};

const Flag* findFlag(std::string_view name) {
    for (const Flag& flag : kFlags)
        if (name == flag.name) return &flag;
    return nullptr;
}

class Parser {
public:
    Parser(HeadlessOptions& options, std::string& error) : mOptions(options), mError(error) {}

    // One flag and its value; `inScript` refuses flags that make no sense in a script.
    bool apply(const std::string& flag, const std::string* value, bool inScript) {
        const Flag* known = findFlag(flag);
        if (!known || (inScript && flag == "--help")) return fail("unknown flag " + flag);
        if (!known->takesValue) {
            if (value) return fail(flag + " takes no value");
            if (flag == "--log") mOptions.log = true;
            if (flag == "--help") mOptions.help = true;
            if (flag == "--autoplay") mOptions.autoplay = true;
            // Implies --autoplay, as it only picks the way the bot plays.
            if (flag == "--never-jump") mOptions.autoplay = mOptions.neverJump = true;
            return true;
        }
        if (!value) return fail(flag + " needs a value");
        if (flag == "--script" && inScript) return fail("a script cannot run another script");
        const std::string& v = *value;

        if (flag == "--frames") {
            // Parsed straight into the options. A bad value may stay there, but parse returns no
            // options after a failure.
            if (!number(v, mOptions.frames) || mOptions.frames < 1)
                return fail("--frames needs a count of 1 or more, got \"" + v + "\"");
        } else if (flag == "--size") {
            std::string_view w, h;
            int width = 0, height = 0;
            // Both sides are read as whole numbers, so 800.5x480 is refused; up to kMaxSide each
            // converts to float exactly.
            if (!split(v, 'x', w, h) || !number(w, width) || !number(h, height) || width < 1 || height < 1 ||
                width > HeadlessOptions::kMaxSide || height > HeadlessOptions::kMaxSide)
                return fail("--size needs WIDTHxHEIGHT, each 1 to " + std::to_string(HeadlessOptions::kMaxSide) +
                            ", got \"" + v + "\"");
            mOptions.size = {static_cast<float>(width), static_cast<float>(height)};
        } else if (flag == "--seed") {
            if (!number(v, mOptions.seed)) return fail("--seed needs a whole number, got \"" + v + "\"");
        } else if (flag == "--assets") {
            mOptions.assets = v;
        } else if (flag == "--lang") {
            mOptions.language = hosts::languageIndex(v);
            if (!mOptions.language) return fail("--lang needs one of en zh fr it de es ru, got \"" + v + "\"");
        } else if (flag == "--config") {
            mOptions.config = v;
        } else if (flag == "--renderer") {
            if (v != "software" && v != "gles") return fail("--renderer needs software or gles, got \"" + v + "\"");
            mOptions.gles = v == "gles";
        } else if (flag == "--report") {
            mOptions.report = v;
        } else if (flag == "--record") {
            mOptions.record = v;
        } else if (flag == "--replay") {
            if (inScript) return fail("a script cannot replay a run");
            mOptions.replay = Replay::read(v, mError);
            // The reason was left to Replay::read, which is handed mError, so fail is not called
            // here and does not overwrite it.
            if (!mOptions.replay) return false;
        } else if (flag == "--script") {
            // Runs the file's commands at this point of the command line, so the later of two
            // settings wins: --frames 10 followed by a script with "frames 20" gives 20.
            return script(v);
        } else {
            return event(flag, v);
        }
        return true;
    }

    bool arguments(std::span<const std::string> args) {
        for (std::size_t i = 0; i < args.size(); ++i) {
            std::string flag = args[i];
            std::string value;
            bool hasValue = false;
            // Both --frames=20 and --frames 20 work. The first '=' splits, so a value may contain
            // more of them, and --log=1 arrives with a value, which apply refuses.
            if (const std::size_t eq = flag.find('='); eq != std::string::npos) {
                value = flag.substr(eq + 1);
                flag.resize(eq);
                hasValue = true;
            } else if (const Flag* known = findFlag(flag); known && known->takesValue && i + 1 < args.size()) {
                // Taken whatever it looks like, which lets --seed -5 through. A value flag that is
                // the last word gets no value, and apply complains.
                value = args[++i];
                hasValue = true;
            }
            if (!apply(flag, hasValue ? &value : nullptr, false)) return false;
        }
        return true;
    }

private:
    bool fail(const std::string& reason) {
        mError = reason;
        return false;
    }

    // "--tap FRAME:X,Y", "--key FRAME:CODE", "--screenshot FRAME:PATH".
    bool event(const std::string& flag, const std::string& v) {
        std::string_view frameText, rest;
        int frame = 0;
        // Shared by the three flags tied to a frame: "30" has no separator, "0:5" has a frame
        // below 1 and "30:" has nothing after it, so each is refused.
        if (!split(v, ':', frameText, rest) || !number(frameText, frame) || frame < 1 || rest.empty())
            return fail(flag + " needs " + shape(flag) + " with a frame of 1 or more, got \"" + v + "\"");
        if (flag == "--tap") {
            std::string_view xText, yText;
            float x = 0, y = 0;
            // from_chars reads "inf" and "nan" as numbers, hence the finite checks. The split is
            // at the first comma, so "1,2,3" fails on "2,3".
            if (!split(rest, ',', xText, yText) || !number(xText, x) || !number(yText, y) || !std::isfinite(x) ||
                !std::isfinite(y))
                return fail("--tap needs " + shape(flag) + ", got \"" + v + "\"");
            mOptions.taps.push_back({frame, {x, y}});
        } else if (flag == "--key") {
            int code = 0;
            if (!number(rest, code) || code < 0) return fail("--key needs " + shape(flag) + ", got \"" + v + "\"");
            mOptions.keys.push_back({frame, code});
        } else {
            mOptions.screenshots.push_back({frame, std::string(rest)});
        }
        return true;
    }

    static std::string shape(const std::string& flag) {
        if (flag == "--tap") return "FRAME:X,Y";
        if (flag == "--key") return "FRAME:CODE";
        return "FRAME:PATH";
    }

    // One command a line, in the words of the flags ("tap 30:600,340" or "--tap 30:600,340");
    // blank lines and lines starting with '#' are skipped.
    bool script(const std::string& path) {
        std::ifstream in(path);
        if (!in) return fail("cannot read script " + path);
        std::string line;
        // Skipped lines are counted too, so the number in a message is the line's place in the
        // file.
        for (int number = 1; std::getline(in, line); ++number) {
            std::istringstream words(line);
            std::string flag, value, extra;
            // A '#' makes a comment only as the first character of the first word; further on it
            // is a word like another.
            if (!(words >> flag) || flag[0] == '#') continue;
            if (flag.rfind("--", 0) != 0) flag = "--" + flag;
            // Words end at white space, so a value in a script cannot contain a space.
            const bool hasValue = static_cast<bool>(words >> value);
            if (words >> extra) return fail(path + " line " + std::to_string(number) + ": too many words");
            // apply has left its reason in mError; it is put behind the script's path and line
            // number.
            if (!apply(flag, hasValue ? &value : nullptr, true))
                return fail(path + " line " + std::to_string(number) + ": " + mError);
        }
        return true;
    }

    HeadlessOptions& mOptions;
    std::string& mError;
};

}  // namespace

std::optional<HeadlessOptions> HeadlessOptions::parse(std::span<const std::string> args,
                                                      const std::string& defaultAssets, std::string& error) {
    HeadlessOptions options;
    options.assets = defaultAssets;
    if (!Parser(options, error).arguments(args)) return std::nullopt;
    // Done after the last argument, so it does not matter where --replay stood. --never-jump sets
    // autoplay as well and is refused with it.
    if (options.replay) {
        if (options.autoplay || !options.taps.empty() || !options.keys.empty()) {
            error = "--replay plays the recorded inputs only: no --autoplay, --tap or --key with it";
            return std::nullopt;
        }
        options.seed = options.replay->seed;
        options.size = options.replay->size;
        options.language = options.replay->language;
        options.config = options.replay->config;
        // Set before the check below, so screenshots are measured against the replay's length:
        // with 120 recorded frames, one at 150 is refused even under --frames 200.
        options.frames = options.replay->frames;
    }

    // An event that would never happen is a mistake in the command, not something to skip.
    const char* late = nullptr;
    int lateFrame = 0;
    auto check = [&](int frame, const char* what) {
        // The first late event found is the one reported, looking at taps, then keys, then
        // screenshots. With 60 frames, an event at 60 passes and one at 61 does not.
        if (frame > options.frames && !late) {
            late = what;
            lateFrame = frame;
        }
    };
    for (const Tap& tap : options.taps) check(tap.frame, "a tap");
    for (const Key& key : options.keys) check(key.frame, "a key");
    for (const Screenshot& shot : options.screenshots) check(shot.frame, "a screenshot");
    if (late) {
        error = std::string(late) + " at frame " + std::to_string(lateFrame) + " comes after the last frame (" +
                std::to_string(options.frames) + ")";
        return std::nullopt;
    }
    return options;
}


// The defaults quoted in the text repeat the initial values in HeadlessOptions by hand, so a
// change to those has to be made here too.
const char* HeadlessOptions::usage() {
    return "usage: zukdax-headless [--frames N] [--size WxH] [--seed N] [--assets DIR]\n"
           "                       [--tap FRAME:X,Y] [--key FRAME:CODE] [--screenshot FRAME:PATH]\n"
           "                       [--script FILE] [--log] [--demo]\n"
           "                       [--lang CODE] [--config FILE] [--report FILE]\n"
           "                       [--autoplay] [--never-jump] [--record FILE] [--replay FILE]\n"
           "                       [--renderer software|gles]\n"
           "Runs the game (with --demo, the platform's demo scene) with no window, one fixed frame\n"
           "interval at a time, and reports\n"
           "the frame times. Frames count from 1 (default 60; window 800x480; seed 1). A tap (X,Y in\n"
           "window pixels from the top left) or a key (an Android key code: 51 or 99 select) goes\n"
           "down before its frame and up before the next; the scene takes input from frame 2 on.\n"
           "A screenshot is a PNG of the frame once drawn. A script holds one command a line in\n"
           "the same words (\"tap 30:600,140\"), '#' starting a comment. --log shows the debug log.\n"
           "The resource set is the one that fits the window. --lang tells the launch the device\n"
           "language (en zh fr it de es ru); --config reads FILE instead of the set's configuration\n"
           "files. --report writes a JSON report: frames, simulated seconds, the screens in order,\n"
           "the runs with their distances and lives lost, frame times of logic and drawing.\n"
           "--autoplay lets a bot play from the main menu, tapping like a person; --never-jump is the\n"
           "bot that presses play and restart but never taps in a run. --record writes\n"
           "the seed and every input with its frame; --replay FILE runs that again exactly.\n"
           "--renderer gles draws with OpenGL ES 2 on an EGL context of its own (Mesa, no display\n"
           "needed) and reads screenshots back from it; software, SDL's renderer, is the default.\n";
}

}  // namespace headless
