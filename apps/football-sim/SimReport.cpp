/*
 * Turns finished results into the text and JSON that football-sim prints, without printing
 * anything itself. A match report draws on two sources: the game's own score record, and the
 * tallies SimEvents counted from the event log. They meet in the goals, where the shoot-out's
 * tally is subtracted from the record's score. The benchmark reports first sum their matches and
 * then derive the averages or rates. JSON keys come out in the order they are assigned, because
 * the ordered variant of the library's type is used.
 */
#include "apps/football-sim/SimReport.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/football-sim/SimJson.h"

namespace footballsim {

namespace {

using Json = nlohmann::ordered_json;

// Text beyond 255 characters is cut off, which is why longer reports are built from several calls.
// The values go through C varargs: a std::string must be passed as c_str(), and each type must
// match its conversion.
std::string Format(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// Gives 0 for a time of zero, so no infinity or NaN reaches a report; JSON has no way to write
// either.
double PerSecond(double count, double seconds) { return seconds > 0.0 ? count / seconds : 0.0; }

// A side's goals are the match's own, as its goal events count them; its score is the game's, as
// the screens show it, with the goals of a shoot-out added.
Json Side(int id, const std::string& name, int score, int shootoutGoals) {
    Json side;
    side["id"] = id;
    side["name"] = name;
    // A match drawn 1-1 whose shoot-out blue wins 4-3 has a blue score of 5: goals is 5 - 4 = 1
    // and score stays 5.
    side["goals"] = score - shootoutGoals;
    side["score"] = score;
    return side;
}

Json Pair(int blue, int red) {
    Json pair;
    pair["blue"] = blue;
    pair["red"] = red;
    return pair;
}

Json Pair(const SideCounts& counts) { return Pair(counts.blue, counts.red); }

Json OpenPlay(const OpenPlayTally& o) {
    Json openPlay;
    openPlay["passes"] = Pair(o.passes);
    openPlay["passes_received"] = Pair(o.passesReceived);
    openPlay["offside_passes"] = Pair(o.offsidePasses);
    openPlay["shots"] = Pair(o.shots);
    openPlay["shots_on_target"] = Pair(o.shotsOnTarget);
    openPlay["tackles"] = Pair(o.tackles);
    openPlay["tackles_won"] = Pair(o.tacklesWon);
    openPlay["slide_fouls"] = Pair(o.slideFouls);
    openPlay["possessions"] = Pair(o.possessions);
    return openPlay;
}

std::string OpenPlayText(const OpenPlayTally& o) {
    std::string text = Format("open play, blue-red: passes %d-%d (received %d-%d, offside %d-%d), ", o.passes.blue,
                              o.passes.red, o.passesReceived.blue, o.passesReceived.red, o.offsidePasses.blue,
                              o.offsidePasses.red);
    text += Format("shots %d-%d (on target %d-%d), ", o.shots.blue, o.shots.red, o.shotsOnTarget.blue,
                   o.shotsOnTarget.red);
    text += Format("tackles %d-%d (won %d-%d, slide fouls %d-%d), possessions won %d-%d\n", o.tackles.blue,
                   o.tackles.red, o.tacklesWon.blue, o.tacklesWon.red, o.slideFouls.blue, o.slideFouls.red,
                   o.possessions.blue, o.possessions.red);
    return text;
}

Json Statistics(const SimResult& r) {
    // These figures are the game's own record, while OpenPlay's are counted from events. Shots on
    // target appear in both, so a reader can compare the two counts.
    const GoalScoresController& s = r.score;
    Json statistics;
    statistics["shots_on_target"] = Pair(s.BlueShootInTarget, s.RedShootInTarget);
    statistics["possession_percent"] = Pair(s.BluePossessionPercent(), s.RedPossessionPercent());
    statistics["fouls"] = Pair(s.BlueFouls, s.RedFouls);
    statistics["bookings"] = Pair(s.BlueBookings, s.RedBookings);
    statistics["corners"] = Pair(s.BlueCorners, s.RedCorners);
    statistics["offsides"] = Pair(s.BlueOffsides, s.RedOffsides);
    statistics["penalties_taken"] = Pair(s.BluePenaltyGoalSum, s.RedPenaltyGoalSum);
    statistics["penalties_scored"] = Pair(s.BluePenaltyGoalRight, s.RedPenaltyGoalRight);
    return statistics;
}

std::string EndText(const SimResult& r) {
    // The ends are matched by their exact words, which must agree with those set on the result. An
    // end without a line here, such as "frozen", falls through to the last return.
    if (r.end == "game_over") return "game over (" + r.clockStage + ")";
    if (r.end == "forfeit") return "forfeit: " + r.forfeitSide + " reduced to six footballers";
    if (r.end == "step_limit") return "step limit (" + r.clockStage + ")";
    // The stall's description stands alone, without the clock stage that most of the other ends
    // add.
    if (r.end == "stalled") return r.stall;
    return "stopped without an end (" + r.clockStage + ")";
}

}  // namespace

std::string MatchText(const SimOptions& o, const SimResult& r) {
    const GoalScoresController& s = r.score;
    std::string text = Format("football-sim: %s match of %d s, seed %d, quality tier %d, frames of %.6g s\n",
                              ModeName(o.mode), o.matchLength, o.seed, o.qualityTier, o.frameLength);
    const ShootoutTally& kicks = r.shootout;
    // Shows the goals of play without the shoot-out's, as Side does for the JSON. The score with
    // them added is printed on the shoot-out line, and without a shoot-out the subtraction takes
    // off 0.
    text += Format("blue  %-24s (%2d)  %d\n", s.BlueTeamName.c_str(), s.BlueTeamID, s.GetBlueTeamScores() - kicks.blueScored);
    text += Format("red   %-24s (%2d)  %d\n", s.RedTeamName.c_str(), s.RedTeamID, s.GetRedTeamScores() - kicks.redScored);
    text += kicks.kicks == 0 ? std::string("shoot-out: none\n")
                             : Format("shoot-out: blue %d of %d, red %d of %d, the score shown %d-%d\n", kicks.blueScored,
                                      kicks.blueTaken, kicks.redScored, kicks.redTaken, s.GetBlueTeamScores(),
                                      s.GetRedTeamScores());
    text += "end: " + EndText(r) + "\n";
    text += Format("statistics, blue-red: shots on target %d-%d, possession %d%%-%d%%, fouls %d-%d, bookings %d-%d, ",
                   s.BlueShootInTarget, s.RedShootInTarget, s.BluePossessionPercent(), s.RedPossessionPercent(),
                   s.BlueFouls, s.RedFouls, s.BlueBookings, s.RedBookings);
    text += Format("corners %d-%d, offsides %d-%d, penalties %d/%d-%d/%d\n", s.BlueCorners, s.RedCorners,
                   s.BlueOffsides, s.RedOffsides, s.BluePenaltyGoalRight, s.BluePenaltyGoalSum, s.RedPenaltyGoalRight,
                   s.RedPenaltyGoalSum);
    text += OpenPlayText(r.openPlay);
    text += Format("replays %d (%d steps, %d diverged), at most %zu bytes held for them\n", r.replays.replays,
                   r.replays.steps, r.replays.diverged, r.replayPeakBytes);
    text += Format("logic steps %d (%.2f s of logic time) in %d frames\n", r.logicSteps, r.logicTime, r.frames);
    text += Format("wall time %.3f s, %.0f steps per second\n", r.wallSeconds, PerSecond(r.logicSteps, r.wallSeconds));
    return text;
}

std::string MatchJson(const SimOptions& o, const SimResult& r) {
    const GoalScoresController& s = r.score;
    Json json;
    json["mode"] = ModeName(o.mode);
    json["seed"] = o.seed;
    json["match_length"] = o.matchLength;
    json["quality_tier"] = o.qualityTier;
    // The library keeps floating numbers as double, so a float handed over directly would print
    // the long expansion of its value. JsonFloat gives it the double with the short decimal
    // instead.
    json["frame_length"] = JsonFloat(o.frameLength);
    json["blue"] = Side(s.BlueTeamID, s.BlueTeamName, s.GetBlueTeamScores(), r.shootout.blueScored);
    json["red"] = Side(s.RedTeamID, s.RedTeamName, s.GetRedTeamScores(), r.shootout.redScored);
    if (r.shootout.kicks == 0) {
        // The key is written as null rather than left out, so a reader finds it in each match's
        // object. In the other branch the first nested assignment creates the inner object.
        json["shootout"] = nullptr;
    } else {
        json["shootout"]["kicks"] = r.shootout.kicks;
        json["shootout"]["taken"] = Pair(r.shootout.blueTaken, r.shootout.redTaken);
        json["shootout"]["scored"] = Pair(r.shootout.blueScored, r.shootout.redScored);
    }
    json["end"] = r.end;
    // Both branches are wrapped in Json because the conditional operator needs one common type,
    // and nullptr and a string have none that can hold a null.
    json["forfeit_side"] = r.forfeitSide.empty() ? Json(nullptr) : Json(r.forfeitSide);
    json["clock_stage"] = r.clockStage;
    // Unlike shootout and forfeit_side, this key is absent unless the match stalled.
    if (r.end == "stalled") json["stall"] = r.stall;
    json["statistics"] = Statistics(r);
    json["open_play"] = OpenPlay(r.openPlay);
    json["replays"] = r.replays.replays;
    json["replay_steps"] = r.replays.steps;
    json["replays_diverged"] = r.replays.diverged;
    json["replay_peak_bytes"] = r.replayPeakBytes;
    json["logic_steps"] = r.logicSteps;
    json["logic_time"] = JsonFloat(r.logicTime);
    json["frames"] = r.frames;
    json["earned_coins"] = r.earnings.earnedCoins;
    json["reward_coins"] = r.earnings.rewardCoins;
    json["reward_points"] = r.earnings.rewardPoints;
    json["panel"] = PanelName(r.earnings.panel);
    // Wall time depends on the machine and its load, so this field and the next can differ between
    // two runs of one seed; leave them out when comparing outputs.
    json["wall_seconds"] = r.wallSeconds;
    json["steps_per_second"] = PerSecond(r.logicSteps, r.wallSeconds);
    return json.dump() + "\n";
}

namespace {

struct BenchFigures {
    int matches = 0;
    // Wider than a match's own count because the sum can outgrow an int: --max-steps allows
    // 2147483647 steps and --bench 100000 matches.
    long long steps = 0;
    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
};

BenchFigures Sum(const std::vector<SimResult>& matches) {
    BenchFigures sum;
    for (const SimResult& match : matches) {
        ++sum.matches;
        sum.steps += match.logicSteps;
        sum.cpuSeconds += match.cpuSeconds;
        sum.wallSeconds += match.wallSeconds;
    }
    return sum;
}

}  // namespace

std::string BenchText(const std::vector<SimResult>& matches) {
    const BenchFigures sum = Sum(matches);
    // Both counts are divisors below, and the integer division by matches would be undefined at
    // zero.
    if (sum.matches == 0 || sum.steps == 0) return "bench: no match played\n";
    // For 2 matches with 20001 steps and 3 s of CPU time in all, this prints 10000 steps per
    // match, the half step dropped by integer division, then 1500.00 ms per match and 149.993 us
    // per step.
    return Format("bench: %d matches, %lld logic steps per match: CPU %.2f ms per match, %.3f us per logic step; "
                  "wall time %.3f s\n",
                  sum.matches, sum.steps / sum.matches, sum.cpuSeconds * 1000.0 / sum.matches,
                  sum.cpuSeconds * 1e6 / static_cast<double>(sum.steps), sum.wallSeconds);
}

std::string BenchJson(const std::vector<SimResult>& matches) {
    // Gives totals and rates where BenchText gives averages, and needs no test for an empty list:
    // the sums are then 0 and PerSecond answers 0 for them.
    const BenchFigures sum = Sum(matches);
    Json json;
    json["matches"] = sum.matches;
    json["logic_steps"] = sum.steps;
    json["wall_seconds"] = sum.wallSeconds;
    json["cpu_matches_per_second"] = PerSecond(sum.matches, sum.cpuSeconds);
    json["cpu_steps_per_second"] = PerSecond(static_cast<double>(sum.steps), sum.cpuSeconds);
    return json.dump() + "\n";
}

}  // namespace footballsim
