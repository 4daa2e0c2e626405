#pragma once
// Listens to the match's event log while football-sim plays: keeps the shoot-out's, the replays'
// and the live open play's tallies (a replay's events are not counted again) and, when asked, writes each event as one line of JSON with the logic step and
// the logic time it happened at. The lines of a replay's events (between its replay_start and
// replay_end) are marked "replay": 1.

#include <string>

#include "apps/football-sim/SimJsonLines.h"
#include "game/match/pitch/MatchEventLog.h"

namespace footballsim {

struct ShootoutTally {
    int kicks = 0;
    int blueTaken = 0;
    int blueScored = 0;
    int redTaken = 0;
    int redScored = 0;
};

// Counts per side, blue and red.
struct SideCounts {
    int blue = 0;
    int red = 0;

    void Add(const std::string& side) { ++(side == "blue" ? blue : red); }
};

struct OpenPlayTally {
    SideCounts passes;
    SideCounts passesReceived;
    SideCounts offsidePasses;
    SideCounts shots;
    // As the score record counts them: the shots struck on target, and the goals and shoot-out
    // kicks that counted as one themselves.
    SideCounts shotsOnTarget;
    SideCounts tackles;
    SideCounts tacklesWon;
    SideCounts slideFouls;
    // The ball won from the other side.
    SideCounts possessions;
};

struct ReplayTally {
    int replays = 0;
    int steps = 0;
    int diverged = 0;
};

class SimEvents {
public:
    // Lines go to `file` when it is not empty; false (with nothing written) when it cannot be
    // made.
    bool WriteTo(const std::string& file) { return lines_.WriteTo(file); }
    // Listens from now on, with a fresh tally, until the recorder goes.
    void Listen();
    // Whether a line could not be written: the file is then incomplete.
    bool Failed() const { return lines_.Failed(); }
    void Flush() { lines_.Flush(); }
    ~SimEvents();

    const ShootoutTally& Shootout() const { return shootout_; }
    const ReplayTally& Replays() const { return replays_; }
    const OpenPlayTally& OpenPlay() const { return openPlay_; }

private:
    void Take(const MatchEvent& event);
    void CountOpenPlay(const MatchEvent& event);

    SimJsonLines lines_;
    ShootoutTally shootout_;
    ReplayTally replays_;
    OpenPlayTally openPlay_;
    bool inReplay_ = false;
};

}  // namespace footballsim
