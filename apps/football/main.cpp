// The game: a window where SDL video starts, else (or with --headless) a headless run that
// reports what it did.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/football/CommandLine.h"
#include "apps/football/DesktopRun.h"
#include "apps/football/HeadlessRun.h"
#include "engine/core/Log.h"
#include "engine/render/ResourceFolders.h"
#include "game/ui/framework/ShippedScreenTemplates.h"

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
    // The terminal gets the warnings and errors; the log file keeps every line.
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    // A screen without its template would leave the player before an empty window.
    if (const auto problem = ShippedScreenTemplates::FirstProblem(engine::ResourceFolders::Default())) {
        engine::Log::Error(*problem + "; the game cannot start");
        return 1;
    }
    if (!options.headless) {
        if (const auto status = football::RunDesktop(options)) return *status;
        if (!options.screenshot.empty()) {
            std::fputs("football: no screenshot: nothing to draw with (see the log)\n", stderr);
            return 1;
        }
        engine::Log::Info("no window: running headless");
        std::fputs(football::NoWindowNotice().c_str(), stderr);
    }
    std::puts(football::Describe(football::RunHeadless(options)).c_str());
    return 0;
}
