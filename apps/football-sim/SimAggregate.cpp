#include "apps/football-sim/SimAggregate.h"

#include <algorithm>
#include <cstdio>

namespace footballsim {

namespace {

using Json = nlohmann::ordered_json;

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

int IntOf(const Json& line, const char* name) {
    const auto field = line.find(name);
    return field != line.end() && field->is_number_integer() ? field->get<int>() : 0;
}

// The summary's open-play block, counted from the lines.
class OpenPlayRecount {
public:
    OpenPlayRecount() {
        for (const char* name : {"passes", "passes_received", "offside_passes", "shots", "shots_on_target", "tackles",
                                 "tackles_won", "slide_fouls", "possessions"}) {
            block_[name] = {{"blue", 0}, {"red", 0}};
        }
    }
    void Add(const char* name, const std::string& side) {
        if (side == "blue" || side == "red") block_[name][side] = block_[name][side].get<int>() + 1;
    }
    const Json& Block() const { return block_; }

private:
    Json block_;
};

void Take(const Json& line, MatchCounts& counts, OpenPlayRecount& openPlay, Json& shootout) {
    const std::string event = TextOf(line, "event");
    const std::string side = TextOf(line, "side");
    auto add = [&](Count count, const std::string& forSide) {
        const int i = static_cast<int>(count);
        if (forSide == "blue") ++counts.blue[static_cast<size_t>(i)];
        if (forSide == "red") ++counts.red[static_cast<size_t>(i)];
        ++counts.total[static_cast<size_t>(i)];
    };
    Count restart{};
    if (event == "goal") {
        add(Count::goals, side);
    } else if (event == "shot") {
        add(Count::shots, side);
        openPlay.Add("shots", side);
        if (IntOf(line, "on_target") != 0) {
            add(Count::shots_on_target, side);
            openPlay.Add("shots_on_target", side);
        }
    } else if (event == "pass") {
        add(Count::passes, side);
        openPlay.Add("passes", side);
        if (IntOf(line, "offside") != 0) openPlay.Add("offside_passes", side);
    } else if (event == "pass_received") {
        add(Count::passes_completed, side);
        openPlay.Add("passes_received", side);
    } else if (event == "tackle") {
        add(Count::tackles, side);
        openPlay.Add("tackles", side);
        const std::string outcome = TextOf(line, "outcome");
        if (outcome == "won") openPlay.Add("tackles_won", side);
        if (outcome == "foul" && TextOf(line, "kind") == "slide") openPlay.Add("slide_fouls", side);
    } else if (event == "possession") {
        add(Count::possession_changes, side);
        openPlay.Add("possessions", side);
    } else if (event == "foul") {
        add(Count::fouls, side);
        const std::string card = TextOf(line, "card");
        if (card == "yellow") add(Count::yellow_cards, side);
        if (card == "red") add(Count::red_cards, side);
    } else if (event == "restart" && RestartCount(TextOf(line, "restart"), restart)) {
        add(restart, side);
    } else if (event == "offside") {
        add(Count::offsides, side);
    } else if (event == "forfeit") {
        add(Count::forfeits, side);
    } else if (event == "shootout_kick") {
        if (shootout.is_null()) {
            shootout = {{"kicks", 0}, {"taken", {{"blue", 0}, {"red", 0}}}, {"scored", {{"blue", 0}, {"red", 0}}}};
            ++counts.total[static_cast<size_t>(Count::shootouts)];
        }
        if (side != "blue" && side != "red") return;
        shootout["kicks"] = shootout["kicks"].get<int>() + 1;
        shootout["taken"][side] = shootout["taken"][side].get<int>() + 1;
        shootout["scored"][side] = shootout["scored"][side].get<int>() + IntOf(line, "scored");
    }
}

// The per-match values of one count of one side, or of both.
using Column = std::array<int, kCounts> MatchCounts::*;

struct Spread {
    double mean = 0.0;
    int least = 0;
    int most = 0;
};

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
    MatchCounts counts;
    OpenPlayRecount openPlay;
    Json shootout;
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        ++number;
        const Json line = Json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.is_object()) {
            errors.push_back("line " + std::to_string(number) + " is not a JSON object");
            continue;
        }
        if (IntOf(line, "replay") == 0) Take(line, counts, openPlay, shootout);
    }
    counts.openPlay = openPlay.Block();
    counts.shootout = shootout;
    return counts;
}

std::vector<std::string> SummaryMismatches(const Json& summary, const MatchCounts& counts) {
    std::vector<std::string> mismatches;
    auto compare = [&](const std::string& what, const Json& summarised, const Json& counted) {
        if (summarised != counted) {
            mismatches.push_back(what + ": the summary has " + summarised.dump() + ", the event file " +
                                 counted.dump());
        }
    };
    const Json& openPlay = summary.contains("open_play") ? summary["open_play"] : Json();
    for (const auto& [name, pair] : counts.openPlay.items()) {
        compare("open_play." + name, openPlay.contains(name) ? openPlay[name] : Json(), pair);
    }
    for (const char* side : {"blue", "red"}) {
        const std::array<int, kCounts>& counted = std::string(side) == "blue" ? counts.blue : counts.red;
        const bool has = summary.contains(side) && summary[side].contains("goals");
        compare(std::string(side) + ".goals", has ? summary[side]["goals"] : Json(),
                counted[static_cast<size_t>(Count::goals)]);
    }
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
        nlohmann::ordered_json& entry = json["counts"][kCountNames[count]];
        entry["blue"] = PerSide(count) ? spreadJson(&MatchCounts::blue, count) : nlohmann::ordered_json(nullptr);
        entry["red"] = PerSide(count) ? spreadJson(&MatchCounts::red, count) : nlohmann::ordered_json(nullptr);
        entry["total"] = spreadJson(&MatchCounts::total, count);
    }
    return json;
}

}  // namespace footballsim
