// football-sim: whole matches on the headless backend, the computer driving both sides, with a
// summary, an event file and a benchmark.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/football-sim/SimOptions.h"
#include "apps/football-sim/SimReport.h"
#include "apps/football-sim/SimRun.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    using namespace footballsim;
    const ParsedSimOptions parsed = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "football-sim: %s\n%s", parsed.error.c_str(), SimUsage().c_str());
        return 2;
    }
    const SimOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(SimUsage().c_str(), stdout);
        return 0;
    }
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);

    SimRun run(options);
    std::vector<SimResult> matches;
    for (int i = 0; i < (options.bench > 0 ? options.bench : 1); ++i) {
        const std::optional<SimResult> result = run.PlayMatch();
        if (!result) break;
        matches.push_back(*result);
    }
    if (matches.empty() || !run.Error().empty()) {
        std::fprintf(stderr, "football-sim: %s\n", run.Error().c_str());
        return 1;
    }
    if (options.bench > 0) {
        std::fputs((options.json ? BenchJson(matches) : BenchText(matches)).c_str(), stdout);
    } else {
        std::fputs((options.json ? MatchJson(options, matches.front()) : MatchText(options, matches.front())).c_str(),
                   stdout);
    }
    return matches.back().end == "frozen" ? 1 : 0;
}
