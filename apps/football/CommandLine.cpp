#include "apps/football/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/backend/sdl/ScreenshotFile.h"

namespace football {

namespace {

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Reads a flag's value into the options; false when the value is not acceptable.
using ValueReader = std::function<bool(const std::string& value, PlayOptions& options)>;

ValueReader Side(int PlayOptions::*side) {
    return [side](const std::string& v, PlayOptions& o) {
        const auto n = ParseNumber<int>(v);
        if (!n || *n < PlayOptions::kSmallestSide || *n > PlayOptions::kLargestSide) return false;
        o.*side = *n;
        return true;
    };
}

ValueReader Text(std::string PlayOptions::*text) {
    return [text](const std::string& v, PlayOptions& o) {
        if (v.empty()) return false;
        o.*text = v;
        return true;
    };
}

const std::map<std::string, ValueReader>& ValueFlags() {
    static const std::map<std::string, ValueReader> flags = {
        {"--frames",
         [](const std::string& v, PlayOptions& o) {
             const auto n = ParseNumber<int>(v);
             if (!n || *n < 0) return false;
             o.frames = *n;
             return true;
         }},
        {"--frame-length",
         [](const std::string& v, PlayOptions& o) {
             const auto s = ParseNumber<float>(v);
             if (!s || !std::isfinite(*s) || *s <= 0.0f) return false;
             o.frameLength = *s;
             return true;
         }},
        {"--seed",
         [](const std::string& v, PlayOptions& o) {
             const auto n = ParseNumber<int32_t>(v);
             if (!n) return false;
             o.seed = *n;
             return true;
         }},
        {"--data-dir", Text(&PlayOptions::dataDir)},
        {"--width", Side(&PlayOptions::width)},
        {"--height", Side(&PlayOptions::height)},
        {"--screenshot", Text(&PlayOptions::screenshot)},
        {"--controller-mappings", Text(&PlayOptions::controllerMappings)},
    };
    return flags;
}

const std::map<std::string, bool PlayOptions::*>& Switches() {
    static const std::map<std::string, bool PlayOptions::*> switches = {
        {"--headless", &PlayOptions::headless}, {"--tv", &PlayOptions::tv},   {"--help", &PlayOptions::help},
        {"-h", &PlayOptions::help},             {"--version", &PlayOptions::version},
    };
    return switches;
}

// Why options that each read well do not go together; empty when they do.
std::string Conflict(const PlayOptions& o) {
    if (o.screenshot.empty() || o.help || o.version) return {};
    if (o.headless) return "--screenshot draws frames, which --headless does not";
    if (!o.frames || *o.frames < 1) return "--screenshot needs --frames N with N of 1 or more";
    return engine::ScreenshotFile::Problem(o.screenshot);
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    PlayOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (const auto toggle = Switches().find(flag); toggle != Switches().end()) {
            options.*(toggle->second) = true;
        } else if (const auto reader = ValueFlags().find(flag); reader != ValueFlags().end()) {
            if (i + 1 == args.size()) return {std::nullopt, flag + " needs a value"};
            const std::string& value = args[++i];
            if (!reader->second(value, options)) return {std::nullopt, "bad value for " + flag + ": " + value};
        } else {
            return {std::nullopt, "unknown argument: " + flag};
        }
    }
    if (std::string conflict = Conflict(options); !conflict.empty()) return {std::nullopt, std::move(conflict)};
    return {options, ""};
}

std::string Usage() {
    return "usage: football [options]\n"
           "Opens a window where there is a display, else runs headless.\n"
           "  --headless                 run without a window, on virtual time\n"
           "  --frames N                 frames to run (headless default 600; a window runs until closed)\n"
           "  --frame-length S           seconds of virtual time per headless or screenshot frame (default 1/60)\n"
           "  --seed N                   seed the random generator and the clock, for reproducible runs\n"
           "  --data-dir DIR             keep the saved game in DIR instead of the user's data folder\n"
           "  --width N, --height N      the window's size in pixels (default 1280 x 720)\n"
           "  --tv                       play as on a TV box: keys or a game pad instead of the mouse\n"
           "  --screenshot FILE.png      render --frames N frames, save the last one and quit (works\n"
           "                             without a display, on SDL's offscreen driver)\n"
           "  --controller-mappings FILE game-pad mappings to add (default: controller-mappings.txt\n"
           "                             beside the program, when it is there)\n"
           "  --help                     show this and exit\n"
           "  --version                  show the version and exit\n";
}

}  // namespace football
