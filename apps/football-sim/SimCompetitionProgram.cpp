/*
 * Plays a whole season or cup as one run of the program and prints its report. After SimRun is set
 * up, the loop chooses a match, plays it, counts it and asks Over whether another follows. A run
 * error goes to stderr in place of the report, with the exit code from SimSignals.
 */
#include <cstdio>
#include <optional>

#include "apps/football-sim/SimCompetitionReport.h"
#include "apps/football-sim/SimProgram.h"
#include "apps/football-sim/SimRun.h"
#include "apps/football-sim/SimSignals.h"
#include "engine/core/Log.h"

namespace footballsim {

namespace {

// More matches than a season (31 rounds) or a cup run (3 group matchdays and 4 knockouts) has.
constexpr int kMostMatches = 32;

bool Ended(const SimResult& result) { return result.end == "game_over" || result.end == "forfeit"; }

}  // namespace

int PlayCompetition(const SimOptions& options) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    SimRun run(options);
    if (!run.Error().empty()) {
        std::fprintf(stderr, "football-sim: %s\n", run.Error().c_str());
        return SimSignals::ExitCode();
    }
    SimCompetitionRun competition;
    competition.start = options.cup ? SimCompetition::StartTheCup(options.userTeam)
                                    : SimCompetition::StartTheSeason(options.userTeam);
    std::optional<SimResult> result;
    while (!SimCompetition::Over(options.cup, competition.matches) &&
           static_cast<int>(competition.matches.size()) < kMostMatches) {
        SimCompetitionMatch match = SimCompetition::ChooseTheComingMatch(options.cup);
        result = run.PlayMatch();
        if (!result) break;
        SimCompetition::CountTheMatch(options.cup, *result, match);
        // Added before the check below, so a match that stopped early still shows in the report.
        // When PlayMatch gives no result, the match is left out.
        competition.matches.push_back(match);
        if (!Ended(*result)) break;
    }
    competition.end = SimCompetition::TheEnd(competition.matches);
    if (!run.Error().empty()) {
        std::fprintf(stderr, "football-sim: %s\n", run.Error().c_str());
        return SimSignals::ExitCode();
    }
    std::fputs((options.json ? CompetitionJson(options, competition) : CompetitionText(options, competition)).c_str(),
               stdout);
    if (result && result->end == "stalled")
        std::fprintf(stderr, "football-sim: seed %d: %s\n", options.seed, result->stall.c_str());
    // Success needs a last match that ended by game over or forfeit; a run without any result
    // gives 1.
    return result && Ended(*result) ? 0 : 1;
}

}  // namespace footballsim
