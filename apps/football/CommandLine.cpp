#include "apps/football/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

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
        {"--data-dir",
         [](const std::string& v, PlayOptions& o) {
             if (v.empty()) return false;
             o.dataDir = v;
             return true;
         }},
    };
    return flags;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    PlayOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (const auto reader = ValueFlags().find(flag); reader != ValueFlags().end()) {
            if (i + 1 == args.size()) return {std::nullopt, flag + " needs a value"};
            const std::string& value = args[++i];
            if (!reader->second(value, options)) return {std::nullopt, "bad value for " + flag + ": " + value};
        } else {
            return {std::nullopt, "unknown argument: " + flag};
        }
    }
    return {options, ""};
}

std::string Usage() {
    return "usage: football [options]\n"
           "  --headless          run without a window (the only way until the window exists)\n"
           "  --frames N          frames to run headless (default 600)\n"
           "  --frame-length S    seconds of virtual time per headless frame (default 1/60)\n"
           "  --seed N            seed the random generator and the clock, for reproducible runs\n"
           "  --data-dir DIR      keep the saved game in DIR instead of the user's data folder\n"
           "  --help              show this and exit\n"
           "  --version           show the version and exit\n";
}

}  // namespace football
