/*
 * Turns a finished or interrupted SimCompetitionRun into a text report or one line of JSON. Both
 * forms take the same path: a head with the options and the team, one entry per match, then the
 * reward, the stage reached and the stored sums. They share StageName and EndStage, so a stage
 * reads the same in either form.
 */
#include "apps/football-sim/SimCompetitionReport.h"

#include <array>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "apps/football-sim/SimJson.h"

namespace footballsim {

namespace {

using Json = nlohmann::ordered_json;

// The values must fit the format by type, since nothing here checks them: a std::string has to be
// passed as c_str(). The buffer holds 255 characters and the ending null; snprintf cuts longer
// text there.
std::string Format(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// A World Cup stage by its value: the stage a match was played in, or the one a run ended in.
const char* StageName(int stage) {
    static const std::array<const char*, 7> names = {"out",         "group",      "round_of_16", "quarter_final",
                                                     "semi_final",  "final",      "champion"};
    // Value 3 gives "quarter_final"; a value below 0 or above 6 gives "out" instead of reading
    // past the array.
    return stage >= 0 && stage < static_cast<int>(names.size()) ? names[static_cast<size_t>(stage)] : "out";
}

// Where the run ended: the season's end, the cup's stage reached, or "unfinished" when a match
// stopped it before.
std::string EndStage(const SimOptions& o, const SimCompetitionEnd& end) {
    // The reward's kind must fit the competition played. With no reward, as after a match that
    // stalled, neither test holds and the run is "unfinished".
    if (end.reward.kind == PendingRewardKind::ClubSeason && o.season) return "season_end";
    if (end.reward.kind == PendingRewardKind::WorldCup && o.cup) return StageName(end.reward.standing);
    return "unfinished";
}

std::string EndText(const SimResult& r) {
    if (r.end == "game_over") return "game over";
    if (r.end == "forfeit") return "forfeit (" + r.forfeitSide + ")";
    // Other ends, such as "stalled", are printed as they stand.
    return r.end;
}

}  // namespace

std::string CompetitionText(const SimOptions& o, const SimCompetitionRun& run) {
    // The team's name is known from a match result alone, so a run that stopped before its first
    // match was counted has none to show.
    const std::string name = run.matches.empty() ? "" : run.matches.front().result.score.BlueTeamName;
    std::string text =
        o.season ? Format("football-sim: season of %s (%d) from round %d, %d seasons completed before, ", name.c_str(),
                          run.start.club, run.start.round, run.start.seasons)
                 : Format("football-sim: World Cup of %s (%d), ", name.c_str(), run.start.club);
    text += Format("seed %d, matches of %d s, quality tier %d, frames of %.6g s\n", o.seed, o.matchLength,
                   o.qualityTier, o.frameLength);
    for (const SimCompetitionMatch& m : run.matches) {
        const GoalScoresController& s = m.result.score;
        text += o.season ? Format("round %2d  ", m.round) : Format("%-13s  ", StageName(m.stage));
        // Prints the counted goals and not those of the score, so a forfeit shows 0-3. The width
        // of 24 pads short names and does not cut long ones.
        text += Format("%s vs %-24s (%2d)  %d-%d  %-14s +%d coins", m.home ? "home" : "away", s.RedTeamName.c_str(),
                       s.RedTeamID, m.userGoals, m.opponentGoals, EndText(m.result).c_str(),
                       m.result.earnings.earnedCoins);
        text += m.position > 0 ? Format("  position %d\n", m.position) : std::string("\n");
    }
    const PendingReward& reward = run.end.reward;
    // Without a reward neither branch applies and the line is left out.
    if (reward.kind == PendingRewardKind::ClubSeason)
        text += Format("reward: final position %d, +%d coins, +%d points\n", reward.standing + 1, reward.coins,
                       reward.points);
    else if (reward.kind == PendingRewardKind::WorldCup)
        text += Format("reward: %s, +%d coins, +%d points\n", StageName(reward.standing), reward.coins, reward.points);
    text += Format("end: %s, coins %d, points %d", EndStage(o, run.end).c_str(), run.end.coins, run.end.points);
    text += o.season ? Format(", seasons completed %d\n", run.end.seasons) : std::string("\n");
    return text;
}

std::string CompetitionJson(const SimOptions& o, const SimCompetitionRun& run) {
    Json json;
    json["competition"] = o.season ? "season" : "cup";
    json["seed"] = o.seed;
    json["match_length"] = o.matchLength;
    json["quality_tier"] = o.qualityTier;
    json["frame_length"] = JsonFloat(o.frameLength);
    json["team"]["id"] = run.start.club;
    json["team"]["name"] = run.matches.empty() ? "" : run.matches.front().result.score.BlueTeamName;
    if (o.season) {
        json["start"]["round"] = run.start.round;
        json["start"]["seasons"] = run.start.seasons;
    }
    // Set before the loop so that a run without matches writes an empty array; push_back alone
    // would leave the key out.
    json["matches"] = Json::array();
    for (const SimCompetitionMatch& m : run.matches) {
        Json match;
        if (o.season)
            match["round"] = m.round;
        else
            match["stage"] = StageName(m.stage);
        match["opponent"]["id"] = m.result.score.RedTeamID;
        match["opponent"]["name"] = m.result.score.RedTeamName;
        match["home"] = m.home;
        match["end"] = m.result.end;
        match["score"]["user"] = m.userGoals;
        match["score"]["opponent"] = m.opponentGoals;
        match["earned_coins"] = m.result.earnings.earnedCoins;
        // Position 0 means there is none, as in a cup's knockouts, and becomes null so that it is
        // not read as a rank.
        match["position"] = m.position > 0 ? Json(m.position) : Json(nullptr);
        match["logic_steps"] = m.result.logicSteps;
        json["matches"].push_back(match);
    }
    const PendingReward& reward = run.end.reward;
    if (reward.kind == PendingRewardKind::None) {
        json["reward"] = nullptr;
    } else {
        json["reward"]["coins"] = reward.coins;
        json["reward"]["points"] = reward.points;
        // One field, standing, serves both kinds: in a season it is a position from 0, so 0 is
        // written as 1, and in a cup it is the stage's value and goes through StageName as it is.
        if (reward.kind == PendingRewardKind::ClubSeason)
            json["reward"]["position"] = reward.standing + 1;
        else
            json["reward"]["stage"] = StageName(reward.standing);
    }
    json["stage"] = EndStage(o, run.end);
    json["coins"] = run.end.coins;
    json["points"] = run.end.points;
    // The key is present for a season alone, like start above, so a reader must not expect either
    // in a cup.
    if (o.season) json["seasons"] = run.end.seasons;
    return json.dump() + "\n";
}

}  // namespace footballsim
