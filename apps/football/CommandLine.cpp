#include "apps/football/CommandLine.h"

#include <cmath>
#include <utility>

#include "apps/football/CommandLineFlags.h"

namespace football {

namespace {

const CommandLineFlags<PlayOptions>& Flags() {
    static const CommandLineFlags<PlayOptions> flags{
        {
            {"--headless", [](PlayOptions& o) { o.headless = true; }},
            {"--help", [](PlayOptions& o) { o.help = true; }},
            {"-h", [](PlayOptions& o) { o.help = true; }},
            {"--version", [](PlayOptions& o) { o.version = true; }},
        },
        {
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
        },
    };
    return flags;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    PlayOptions options;
    std::string error = Flags().Read(args, options);
    if (!error.empty()) return {std::nullopt, std::move(error)};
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
