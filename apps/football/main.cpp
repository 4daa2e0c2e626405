// The game. Until the window exists it runs the headless loop and reports what it did.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/football/CommandLine.h"
#include "apps/football/HeadlessRun.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    const football::ParsedCommandLine parsed = football::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "football: %s\n%s", parsed.error.c_str(), football::Usage().c_str());
        return 2;
    }
    const football::PlayOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(football::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("football " FOOTBALL_VERSION);
        return 0;
    }

    engine::Log::OpenFile("football");
    if (!options.headless) std::puts("football: no window yet, running headless");
    std::puts(football::Describe(football::RunHeadless(options)).c_str());
    return 0;
}
