/*
 * Plays one match, or up to `bench` matches on the same SimRun, gathers their results, and turns
 * them into one text or JSON report and an exit code. A run error suppresses the report, even when
 * earlier matches succeeded, and the exit code then comes from SimSignals.
 */
#include <cstdio>
#include <optional>
#include <vector>

#include "apps/football-sim/SimProgram.h"
#include "apps/football-sim/SimReport.h"
#include "apps/football-sim/SimRun.h"
#include "apps/football-sim/SimSignals.h"
#include "engine/core/Log.h"

namespace footballsim {

int PlayOneMatch(const SimOptions& options) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    SimRun run(options);
    std::vector<SimResult> matches;
    for (int i = 0; i < (options.bench > 0 ? options.bench : 1); ++i) {
        const std::optional<SimResult> result = run.PlayMatch();
        if (!result) break;
        matches.push_back(*result);
        // The stalled result is already stored, so it still gets its report, then its message on
        // standard error and exit code 1.
        if (result->end == "stalled") break;
    }
    if (matches.empty() || !run.Error().empty()) {
        std::fprintf(stderr, "football-sim: %s\n", run.Error().c_str());
        return SimSignals::ExitCode();
    }
    if (options.bench > 0) {
        std::fputs((options.json ? BenchJson(matches) : BenchText(matches)).c_str(), stdout);
    } else {
        std::fputs((options.json ? MatchJson(options, matches.front()) : MatchText(options, matches.front())).c_str(),
                   stdout);
    }
    const SimResult& last = matches.back();
    if (last.end == "stalled") std::fprintf(stderr, "football-sim: seed %d: %s\n", options.seed, last.stall.c_str());
    return last.end == "frozen" || last.end == "stalled" ? 1 : 0;
}

}  // namespace footballsim
