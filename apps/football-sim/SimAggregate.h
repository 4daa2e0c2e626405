#pragma once
// What football-sim counts over many matches, read from their event files alone (never from a
// counter kept beside them): each match's counts per side, the mean, least and most of each count
// over the matches, and the check that a match's summary agrees with its own event file.

#include <array>
#include <istream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace footballsim {

// The counts, in the order they are printed.
enum class Count : int {
    goals,
    shots,
    shots_on_target,
    passes,
    passes_completed,
    tackles,
    fouls,
    yellow_cards,
    red_cards,
    corners,
    free_kicks,
    penalties,
    throw_ins,
    goal_kicks,
    offsides,
    possession_changes,
    shootouts,
    forfeits,
};
inline constexpr int kCounts = static_cast<int>(Count::forfeits) + 1;

const char* CountName(Count count);

// One match's counts; a shoot-out belongs to the match, not to a side.
struct MatchCounts {
    std::array<int, kCounts> blue{};
    std::array<int, kCounts> red{};
    std::array<int, kCounts> total{};
    // The tallies the summary's open-play block, statistics (all but the possession, which no
    // line tells) and shoot-out keep, recounted from the lines. A shot on target is a shot
    // struck on target or a goal or shoot-out kick that counted as one itself.
    nlohmann::ordered_json openPlay;
    nlohmann::ordered_json statistics;
    nlohmann::ordered_json shootout;
};

// The live match's counts of an event file (a replay's lines, marked "replay": 1, are left out).
// A line that is not JSON is named in `errors`.
MatchCounts CountEvents(std::istream& lines, std::vector<std::string>& errors);

// Where the summary (football-sim --json) disagrees with the counts of its own event file (its
// open play, its statistics, each side's goals, its shoot-out): one line per value that differs;
// none when they agree.
std::vector<std::string> SummaryMismatches(const nlohmann::ordered_json& summary, const MatchCounts& counts);

class SimAggregate {
public:
    void Add(const MatchCounts& counts) { matches_.push_back(counts); }
    int Matches() const { return static_cast<int>(matches_.size()); }
    std::string Text() const;
    nlohmann::ordered_json ToJson() const;

private:
    std::vector<MatchCounts> matches_;
};

}  // namespace footballsim
