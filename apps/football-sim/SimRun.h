#pragma once
// A run of football-sim: the headless backend with its own store, opened once (a first start on
// an empty data folder), then whole matches, each entered as the game enters one (through
// "GameLoading", first from the launch scene) and played frame by frame, from the match scene's
// first frame, until GameOver, a forfeit or the step limit. The breaks are resumed through the
// rest screen's resume; a match that ended is taken through the result screens until it leaves
// for "GameLoading", where the next match starts. A match whose frames run no logic step for as many frames in a row as the
// step limit is stopped as frozen, with an error line. With --tutorial each match begins with the
// match tutorial, and the scripted user touches the pad before every frame of it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "apps/football-sim/SimEvents.h"
#include "apps/football-sim/SimOptions.h"
#include "apps/football-sim/SimScreenFlow.h"
#include "apps/football-sim/SimStallWatch.h"
#include "apps/football-sim/SimStandTrace.h"
#include "game/match/pitch/GoalScoresController.h"

class SoccerPitch;

namespace footballsim {

struct SimResult {
    // "game_over", "forfeit", "step_limit", "stalled" (the stall watch stopped it), or "frozen"
    // for a match stopped without an end.
    std::string end;
    // What the stall watch saw, when it stopped the match.
    std::string stall;
    // The side reduced to six footballers, after a forfeit.
    std::string forfeitSide;
    std::string clockStage;
    // The score as the match ended, before the result screens record a forfeit as 0:3.
    GoalScoresController score{0, "", 0, 0, "", 0};
    // What the reward screen showed as it was left.
    SimEarnings earnings;
    ShootoutTally shootout;
    ReplayTally replays;
    OpenPlayTally openPlay;
    // The most the replay's snapshots, saved live state and recorded lists held at once.
    size_t replayPeakBytes = 0;
    int logicSteps = 0;
    float logicTime = 0.0f;
    int frames = 0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
};

class SimRun {
public:
    explicit SimRun(const SimOptions& options);
    ~SimRun();
    SimRun(const SimRun&) = delete;
    SimRun& operator=(const SimRun&) = delete;

    // Why the run could not be set up, or empty.
    const std::string& Error() const { return error_; }
    // One whole match; none, with Error() saying why, when no match could be built.
    std::optional<SimResult> PlayMatch();

private:
    struct Engine;

    bool OpenDataFolder();
    bool ChooseTheMatch();
    void ChooseTheTeams() const;
    // Ends the run when SIGINT or SIGTERM was caught; true when one was.
    bool Stopped();
    // Ends the run when the event file or the stand trace lost a line; true when one did.
    bool OutputFailed();
    SoccerPitch* EnterTheMatch();

    SimOptions options_;
    std::string error_;
    std::string dataDir_;
    bool removeDataDir_ = false;
    std::unique_ptr<Engine> engine_;
    SimEvents events_;
    SimStandTrace standTrace_;
    SimStallWatch stallWatch_;
};

}  // namespace footballsim
