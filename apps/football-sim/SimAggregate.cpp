/*
 * Counts one match from its stream of JSON event lines and works out mean, least and most over
 * many such matches. CountEvents parses the lines and hands the live ones to a Recount, whose Take
 * feeds plain counts, an open-play block, a statistics block and a shoot-out block side by side.
 * Recount::Counts then completes the statistics from the plain counts and gives everything out as
 * MatchCounts. SummaryMismatches compares that with a match's summary, and SimAggregate turns a
 * list of them into text or JSON.
 */
#include "apps/football-sim/SimAggregate.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace footballsim {

namespace {

using Json = nlohmann::ordered_json;

// Indexed by the value of Count, so the names must stand in the enum's order: Count::shots is 1
// and reads "shots". ToJson uses the same texts as its keys.
constexpr const char* kCountNames[kCounts] = {
    "goals",      "shots",     "shots_on_target", "passes",    "passes_completed", "tackles",
    "fouls",      "yellow_cards", "red_cards",    "corners",   "free_kicks",       "penalties",
    "throw_ins",  "goal_kicks", "offsides",       "possession_changes", "shootouts", "forfeits",
};

// A restart line's kind of restart as a count; kick-offs count nowhere.
bool RestartCount(const std::string& restart, Count& count) {
    if (restart == "corner") {
        count = Count::corners;
    } else if (restart == "indirect free kick" || restart == "direct free kick") {
        count = Count::free_kicks;
    } else if (restart == "penalty") {
        count = Count::penalties;
    } else if (restart == "throw-in") {
        count = Count::throw_ins;
    } else if (restart == "goal kick") {
        count = Count::goal_kicks;
    } else {
        return false;
    }
    return true;
}

std::string TextOf(const Json& line, const char* name) {
    const auto field = line.find(name);
    return field != line.end() && field->is_string() ? field->get<std::string>() : "";
}

// A missing field reads as 0, so a flag left out of a line is a flag not set. The library does not
// take true or 1.0 for integers, so they read as 0 too.
int IntOf(const Json& line, const char* name) {
    const auto field = line.find(name);
    return field != line.end() && field->is_number_integer() ? field->get<int>() : 0;
}

// A block of counts per side (the summary's open play, its statistics), counted from the lines.
class SideBlock {
public:
    explicit SideBlock(std::initializer_list<const char*> names) {
        for (const char* name : names) block_[name] = {{"blue", 0}, {"red", 0}};
    }
    void Add(const char* name, const std::string& side, int amount = 1) {
        // The name must be one given to the constructor: operator[] would make a null entry for
        // another, and get<int>() throws on null. A side other than blue or red is dropped, so the
        // pair gets no third key.
        if (side == "blue" || side == "red") block_[name][side] = block_[name][side].get<int>() + amount;
    }
    const Json& Block() const { return block_; }

private:
    Json block_;
};

// One match's event lines read in order, the live match's only.
class Recount {
public:
    void Take(const Json& line);
    MatchCounts Counts();

private:
    void Add(Count count, const std::string& side) {
        const auto i = static_cast<size_t>(count);
        if (side == "blue") ++counts_.blue[i];
        if (side == "red") ++counts_.red[i];
        // The total grows even when the line names neither side, so it can exceed blue plus red.
        ++counts_.total[i];
    }
    // A goal or a shoot-out kick that counted as a shot on target itself.
    void TakeShotOnTarget(const Json& line, const std::string& side) {
        // The flag decides whether the line adds to the shot lines' tally: a shot line with
        // on_target 1 and then a goal line without the flag make one shot on target, while a goal
        // line with the flag adds one itself.
        if (IntOf(line, "adds_shot_on_target") == 0) return;
        Add(Count::shots_on_target, side);
        openPlay_.Add("shots_on_target", side);
    }

    MatchCounts counts_;
    SideBlock openPlay_{"passes", "passes_received", "offside_passes", "shots", "shots_on_target", "tackles",
                        "tackles_won", "slide_fouls", "possessions"};
    SideBlock statistics_{"shots_on_target", "fouls", "bookings", "corners", "offsides", "penalties_taken",
                          "penalties_scored"};
    Json shootout_;
    // The phase the last phase change left: a goal as the match leaves a penalty is the penalty's.
    std::string phaseLeft_;
};

// Sorts one line by its event name; an event that matches no branch changes nothing. Lines must
// come in file order, because a phase line sets what a later goal line is judged by.
void Recount::Take(const Json& line) {
    const std::string event = TextOf(line, "event");
    const std::string side = TextOf(line, "side");
    Count restart{};
    if (event == "phase") {
        phaseLeft_ = TextOf(line, "from");
    } else if (event == "goal") {
        Add(Count::goals, side);
        TakeShotOnTarget(line, side);
        // A phase line with from GamePenalties ahead of the goal line makes it a scored penalty.
        // The matching penalties_taken comes from the penalty restarts, which Counts() adds at the
        // end.
        if (phaseLeft_ == "GamePenalties") statistics_.Add("penalties_scored", side);
    } else if (event == "shot") {
        Add(Count::shots, side);
        openPlay_.Add("shots", side);
        if (IntOf(line, "on_target") != 0) {
            Add(Count::shots_on_target, side);
            openPlay_.Add("shots_on_target", side);
        }
    } else if (event == "pass") {
        Add(Count::passes, side);
        openPlay_.Add("passes", side);
        if (IntOf(line, "offside") != 0) openPlay_.Add("offside_passes", side);
    } else if (event == "pass_received") {
        Add(Count::passes_completed, side);
        openPlay_.Add("passes_received", side);
    } else if (event == "tackle") {
        Add(Count::tackles, side);
        openPlay_.Add("tackles", side);
        const std::string outcome = TextOf(line, "outcome");
        if (outcome == "won") openPlay_.Add("tackles_won", side);
        // The tackle line leaves Count::fouls alone: fouls and cards are counted from the foul
        // line, so one foul is not counted twice.
        if (outcome == "foul" && TextOf(line, "kind") == "slide") openPlay_.Add("slide_fouls", side);
    } else if (event == "possession") {
        Add(Count::possession_changes, side);
        openPlay_.Add("possessions", side);
    } else if (event == "foul") {
        Add(Count::fouls, side);
        const std::string card = TextOf(line, "card");
        if (card == "yellow") Add(Count::yellow_cards, side);
        if (card == "red") Add(Count::red_cards, side);
    } else if (event == "restart" && RestartCount(TextOf(line, "restart"), restart)) {
        Add(restart, side);
    } else if (event == "offside") {
        Add(Count::offsides, side);
    } else if (event == "forfeit") {
        Add(Count::forfeits, side);
    } else if (event == "shootout_kick") {
        if (shootout_.is_null()) {
            shootout_ = {{"kicks", 0}, {"taken", {{"blue", 0}, {"red", 0}}}, {"scored", {{"blue", 0}, {"red", 0}}}};
            ++counts_.total[static_cast<size_t>(Count::shootouts)];
        }
        // Leaving here keeps kicks equal to what blue and red have taken together, and keeps
        // another side text from becoming a key of its own.
        if (side != "blue" && side != "red") return;
        shootout_["kicks"] = shootout_["kicks"].get<int>() + 1;
        shootout_["taken"][side] = shootout_["taken"][side].get<int>() + 1;
        shootout_["scored"][side] = shootout_["scored"][side].get<int>() + IntOf(line, "scored");
        // Shoot-out kicks share these statistics with penalties in play: one penalty restart and
        // five kicks for blue end as penalties_taken 6 after Counts().
        statistics_.Add("penalties_taken", side);
        statistics_.Add("penalties_scored", side, IntOf(line, "scored"));
        TakeShotOnTarget(line, side);
    }
}

// Call it once, after the last line: it adds the plain counts into statistics_ in place, so a
// second call would turn 3 fouls into 6. Bookings take two counts, so two yellow cards and one red
// make 3.
MatchCounts Recount::Counts() {
    const auto both = [this](const char* name, std::initializer_list<Count> counts) {
        for (const Count count : counts) {
            statistics_.Add(name, "blue", counts_.blue[static_cast<size_t>(count)]);
            statistics_.Add(name, "red", counts_.red[static_cast<size_t>(count)]);
        }
    };
    both("shots_on_target", {Count::shots_on_target});
    both("fouls", {Count::fouls});
    both("bookings", {Count::yellow_cards, Count::red_cards});
    both("corners", {Count::corners});
    both("offsides", {Count::offsides});
    both("penalties_taken", {Count::penalties});
    MatchCounts counts = counts_;
    counts.openPlay = openPlay_.Block();
    counts.statistics = statistics_.Block();
    counts.shootout = shootout_;
    return counts;
}

// The per-match values of one count of one side, or of both.
using Column = std::array<int, kCounts> MatchCounts::*;

struct Spread {
    double mean = 0.0;
    int least = 0;
    int most = 0;
};

// Values 2, 0 and 4 give mean 2.0, least 0 and most 4. Without matches all three stay 0, and the
// early return keeps front() and the division away from an empty list.
Spread SpreadOf(const std::vector<MatchCounts>& matches, Column column, int count) {
    Spread spread;
    if (matches.empty()) return spread;
    spread.least = spread.most = (matches.front().*column)[static_cast<size_t>(count)];
    long long sum = 0;
    for (const MatchCounts& match : matches) {
        const int value = (match.*column)[static_cast<size_t>(count)];
        sum += value;
        spread.least = std::min(spread.least, value);
        spread.most = std::max(spread.most, value);
    }
    spread.mean = static_cast<double>(sum) / static_cast<double>(matches.size());
    return spread;
}

// A shoot-out is the match's: it has no count per side.
bool PerSide(int count) { return count != static_cast<int>(Count::shootouts); }

std::string SpreadText(const Spread& s) {
    char text[64];
    std::snprintf(text, sizeof text, "%7.2f %4d %4d", s.mean, s.least, s.most);
    return text;
}

}  // namespace

const char* CountName(Count count) { return kCountNames[static_cast<int>(count)]; }

MatchCounts CountEvents(std::istream& lines, std::vector<std::string>& errors) {
    Recount recount;
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        ++number;
        // With exceptions off, a broken line comes back as a discarded value; it is named in
        // errors and reading goes on. An empty line or a bare number such as 5 is named too.
        const Json line = Json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.is_object()) {
            errors.push_back("line " + std::to_string(number) + " is not a JSON object");
            continue;
        }
        // Skipping the whole line also keeps a replayed phase change from altering phaseLeft_
        // between two live lines.
        if (IntOf(line, "replay") == 0) recount.Take(line);
    }
    return recount.Counts();
}

// Walks the recounted names, so a value the summary holds beyond them is not compared. What the
// summary lacks is read as null, which differs from any counted pair or goal number and is
// reported.
std::vector<std::string> SummaryMismatches(const Json& summary, const MatchCounts& counts) {
    std::vector<std::string> mismatches;
    auto compare = [&](const std::string& what, const Json& summarised, const Json& counted) {
        if (summarised != counted) {
            mismatches.push_back(what + ": the summary has " + summarised.dump() + ", the event file " +
                                 counted.dump());
        }
    };
    for (const auto& [block, recounted] : {std::pair{"open_play", &counts.openPlay}, std::pair{"statistics", &counts.statistics}}) {
        const Json& summarised = summary.contains(block) ? summary[block] : Json();
        for (const auto& [name, pair] : recounted->items()) {
            compare(std::string(block) + "." + name, summarised.contains(name) ? summarised[name] : Json(), pair);
        }
    }
    for (const char* side : {"blue", "red"}) {
        const std::array<int, kCounts>& counted = std::string(side) == "blue" ? counts.blue : counts.red;
        const bool has = summary.contains(side) && summary[side].contains("goals");
        compare(std::string(side) + ".goals", has ? summary[side]["goals"] : Json(),
                counted[static_cast<size_t>(Count::goals)]);
    }
    // Without a shoot-out counts.shootout is null, so a summary that leaves the field out agrees.
    compare("shootout", summary.contains("shootout") ? summary["shootout"] : Json(), counts.shootout);
    return mismatches;
}

std::string SimAggregate::Text() const {
    std::string text = "aggregate over " + std::to_string(matches_.size()) +
                       " matches, per match: mean, min, max\n";
    text += "                       blue                   red                    total\n";
    for (int count = 0; count < kCounts; ++count) {
        char name[32];
        std::snprintf(name, sizeof name, "  %-20s", kCountNames[count]);
        text += name;
        if (PerSide(count)) {
            text += SpreadText(SpreadOf(matches_, &MatchCounts::blue, count)) + "   ";
            text += SpreadText(SpreadOf(matches_, &MatchCounts::red, count)) + "   ";
        } else {
            text += "      (the match's)          (the match's)      ";
        }
        text += SpreadText(SpreadOf(matches_, &MatchCounts::total, count)) + "\n";
    }
    return text;
}

Json SimAggregate::ToJson() const {
    auto spreadJson = [this](Column column, int count) {
        const Spread s = SpreadOf(matches_, column, count);
        return nlohmann::ordered_json{{"mean", s.mean}, {"min", s.least}, {"max", s.most}};
    };
    nlohmann::ordered_json json;
    json["matches"] = matches_.size();
    for (int count = 0; count < kCounts; ++count) {
        // The reference holds for this turn alone: ordered_json keeps its members in a vector, so
        // adding the next count may move this one.
        nlohmann::ordered_json& entry = json["counts"][kCountNames[count]];
        entry["blue"] = PerSide(count) ? spreadJson(&MatchCounts::blue, count) : nlohmann::ordered_json(nullptr);
        entry["red"] = PerSide(count) ? spreadJson(&MatchCounts::red, count) : nlohmann::ordered_json(nullptr);
        entry["total"] = spreadJson(&MatchCounts::total, count);
    }
    return json;
}

}  // namespace footballsim
