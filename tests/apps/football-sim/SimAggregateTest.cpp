// The counts football-sim reads from event files, and their mean, min and max over matches.
#include "apps/football-sim/SimAggregate.h"

#include <gtest/gtest.h>

#include <sstream>

namespace footballsim {
namespace {

using Json = nlohmann::ordered_json;

// An enumerator's value is its index in the array.
int Of(const std::array<int, kCounts>& counts, Count count) { return counts[static_cast<size_t>(count)]; }

// A short match: each kind of line the counts read, a replayed goal and shot that count for
// nothing, a kick-off that is no restart of the counted kinds, a penalty scored and a shoot-out
// whose first kick, aimed off target, counted as a shot on target when it went in.
constexpr const char* kFixture = R"({"step":1,"time":0.04,"event":"restart","restart":"kick-off","side":"blue"}
{"step":2,"time":0.08,"event":"pass","side":"blue","passer":1,"receiver":2,"offside":0}
{"step":3,"time":0.12,"event":"pass_received","side":"blue","player":2}
{"step":4,"time":0.16,"event":"pass","side":"blue","passer":2,"receiver":3,"offside":1}
{"step":5,"time":0.2,"event":"offside","side":"blue","x":1.0,"z":2.0,"line":3.0}
{"step":6,"time":0.24,"event":"restart","restart":"indirect free kick","side":"red"}
{"step":7,"time":0.28,"event":"tackle","side":"red","tackler":4,"kind":"slide","outcome":"foul"}
{"step":7,"time":0.28,"event":"foul","side":"red","fouler":4,"card":"yellow"}
{"step":8,"time":0.32,"event":"tackle","side":"blue","tackler":5,"kind":"standing","outcome":"won"}
{"step":8,"time":0.32,"event":"possession","side":"blue","player":5}
{"step":9,"time":0.36,"event":"shot","side":"blue","shooter":5,"aim":[0,0,52],"on_target":1}
{"step":9,"time":0.36,"event":"goal","side":"blue","blue":1,"red":0,"adds_shot_on_target":0,"replay":0}
{"step":10,"time":0.4,"event":"replay_start","live_time":0.36}
{"step":11,"time":0.44,"event":"shot","side":"blue","shooter":5,"aim":[0,0,52],"on_target":1,"replay":1}
{"step":11,"time":0.44,"event":"goal","side":"blue","blue":1,"red":0,"adds_shot_on_target":1,"replay":1}
{"step":12,"time":0.48,"event":"replay_end","steps":2,"diverged":0}
{"step":13,"time":0.52,"event":"shot","side":"red","shooter":6,"aim":[9,0,-52],"on_target":0}
{"step":14,"time":0.56,"event":"restart","restart":"goal kick","side":"blue"}
{"step":15,"time":0.6,"event":"restart","restart":"corner","side":"red"}
{"step":16,"time":0.64,"event":"restart","restart":"throw-in","side":"red"}
{"step":17,"time":0.68,"event":"foul","side":"blue","fouler":7,"card":"red"}
{"step":18,"time":0.72,"event":"restart","restart":"penalty","side":"red"}
{"step":18,"time":0.72,"event":"shot","side":"red","shooter":6,"aim":[1,0,-52],"on_target":1}
{"step":18,"time":0.72,"event":"phase","from":"GamePenalties","to":"GameBallKickOut"}
{"step":18,"time":0.72,"event":"goal","side":"red","blue":1,"red":1,"adds_shot_on_target":0,"replay":0}
{"step":19,"time":0.76,"event":"shootout_kick","kick":1,"side":"blue","taker":1,"scored":1,"blue":2,"red":1,"adds_shot_on_target":1}
{"step":20,"time":0.8,"event":"shootout_kick","kick":2,"side":"red","taker":6,"scored":0,"blue":2,"red":1,"adds_shot_on_target":0}
)";

// CountEvents reads a stream, so the text is wrapped in one; complaints about bad lines arrive in
// errors.
MatchCounts CountsOf(const std::string& text, std::vector<std::string>& errors) {
    std::istringstream lines(text);
    return CountEvents(lines, errors);
}

TEST(SimAggregateTest, CountsEachSidesEventsOfTheLiveMatch) {
    std::vector<std::string> errors;
    const MatchCounts c = CountsOf(kFixture, errors);
    EXPECT_TRUE(errors.empty());
    struct Expected {
        Count count;
        int blue;
        int red;
    };
    // Blue has 2 shots on target: the live one of step 9 and the first shoot-out kick, whose
    // adds_shot_on_target is 1. The replayed shot and goal of step 11 add nothing, and the
    // shoot-out goal does not raise blue's goals above 1. Red's 2 shots are the miss of step 13
    // and the penalty of step 18, of which only the penalty was on target.
    for (const Expected& e : std::initializer_list<Expected>{
             {Count::goals, 1, 1}, {Count::shots, 1, 2}, {Count::shots_on_target, 2, 1}, {Count::passes, 2, 0},
             {Count::passes_completed, 1, 0}, {Count::tackles, 1, 1}, {Count::fouls, 1, 1},
             {Count::yellow_cards, 0, 1}, {Count::red_cards, 1, 0}, {Count::corners, 0, 1},
             {Count::free_kicks, 0, 1}, {Count::penalties, 0, 1}, {Count::throw_ins, 0, 1},
             {Count::goal_kicks, 1, 0}, {Count::offsides, 1, 0}, {Count::possession_changes, 1, 0},
             {Count::forfeits, 0, 0}}) {
        EXPECT_EQ(Of(c.blue, e.count), e.blue) << CountName(e.count);
        EXPECT_EQ(Of(c.red, e.count), e.red) << CountName(e.count);
        EXPECT_EQ(Of(c.total, e.count), e.blue + e.red) << CountName(e.count);
    }
    // Checked apart from the table, since a shoot-out belongs to the match and not to a side.
    EXPECT_EQ(Of(c.total, Count::shootouts), 1);
    EXPECT_EQ(c.shootout, Json::parse(R"({"kicks":2,"taken":{"blue":1,"red":1},"scored":{"blue":1,"red":0}})"));
    // Comes from the pass of step 4, marked offside 1, and not from the offside event of step 5,
    // which Count::offsides counts.
    EXPECT_EQ(c.openPlay["offside_passes"], Json::parse(R"({"blue":1,"red":0})"));
    // Red's tackle of step 7 is both a slide and a foul; the foul event beside it is counted under
    // fouls.
    EXPECT_EQ(c.openPlay["slide_fouls"], Json::parse(R"({"blue":0,"red":1})"));
    EXPECT_EQ(c.openPlay["tackles_won"], Json::parse(R"({"blue":1,"red":0})"));
    EXPECT_EQ(c.openPlay["shots_on_target"], Json::parse(R"({"blue":2,"red":1})"));
    // Here penalties include the shoot-out: red took 2, the one of step 18 and the missed second
    // kick, though Count::penalties gives red 1. Blue's one taken and scored is the first kick.
    // Bookings take both colours: blue's red card and red's yellow.
    EXPECT_EQ(c.statistics, Json::parse(R"({"shots_on_target":{"blue":2,"red":1},"fouls":{"blue":1,"red":1},
        "bookings":{"blue":1,"red":1},"corners":{"blue":0,"red":1},"offsides":{"blue":1,"red":0},
        "penalties_taken":{"blue":1,"red":2},"penalties_scored":{"blue":1,"red":1}})"));

    CountsOf("{\"event\":\"goal\"}\nnot json\n", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("line 2"), std::string::npos);
}

// A summary whose open play, statistics, goals or shoot-out differs from its event file is caught,
// value by value.
TEST(SimAggregateTest, ASummaryThatDisagreesWithItsEventFileIsCaught) {
    std::vector<std::string> errors;
    const MatchCounts counts = CountsOf(kFixture, errors);
    // Built from the counts themselves, so it agrees with them; each case below spoils one value
    // in a fresh copy and expects exactly one mismatch.
    Json summary;
    summary["blue"]["goals"] = 1;
    summary["red"]["goals"] = 1;
    summary["open_play"] = counts.openPlay;
    summary["statistics"] = counts.statistics;
    // The counts hold no possession percentage, so this extra value must not be reported as a
    // difference.
    summary["statistics"]["possession_percent"] = Json::parse(R"({"blue":48,"red":52})");
    summary["shootout"] = counts.shootout;
    EXPECT_TRUE(SummaryMismatches(summary, counts).empty());

    // The shoot-out's goals are not the match's: a summary that counts them among its goals is caught.
    Json withShootoutGoals = summary;
    // The match goal plus the scored shoot-out kick.
    withShootoutGoals["blue"]["goals"] = 2;
    ASSERT_EQ(SummaryMismatches(withShootoutGoals, counts).size(), 1u);
    EXPECT_NE(SummaryMismatches(withShootoutGoals, counts).front().find("blue.goals"), std::string::npos);

    Json passes = summary;
    // The fixture holds 2 passes by blue.
    passes["open_play"]["passes"]["blue"] = 3;
    const std::vector<std::string> mismatches = SummaryMismatches(passes, counts);
    ASSERT_EQ(mismatches.size(), 1u);
    EXPECT_NE(mismatches.front().find("open_play.passes"), std::string::npos) << mismatches.front();

    Json shotsOnTarget = summary;
    // The counts give red 1, from the penalty of step 18.
    shotsOnTarget["statistics"]["shots_on_target"]["red"] = 0;
    ASSERT_EQ(SummaryMismatches(shotsOnTarget, counts).size(), 1u);
    EXPECT_NE(SummaryMismatches(shotsOnTarget, counts).front().find("statistics.shots_on_target"), std::string::npos);

    Json noShootout = summary;
    // A missing shoot-out is one mismatch as a whole, not one for each value inside it.
    noShootout["shootout"] = nullptr;
    EXPECT_EQ(SummaryMismatches(noShootout, counts).size(), 1u);
}

// Adds three matches, the fixture, an empty one and one with two red goals and a forfeit, and
// checks the figures over them in the JSON, then spot-checks the text.
TEST(SimAggregateTest, GivesTheMeanMinAndMaxPerMatch) {
    std::vector<std::string> errors;
    SimAggregate aggregate;
    aggregate.Add(CountsOf(kFixture, errors));
    // A match without events still counts as a match: it lowers the means and brings the minimums
    // to 0.
    aggregate.Add(CountsOf("", errors));
    aggregate.Add(CountsOf(R"({"event":"goal","side":"red"})"
                           "\n"
                           R"({"event":"goal","side":"red"})"
                           "\n"
                           R"({"event":"forfeit","side":"blue"})",
                           errors));
    const Json json = aggregate.ToJson();
    EXPECT_EQ(json["matches"], 3);
    // Red scored 1, 0 and 2 goals, so the mean is 3 / 3.
    EXPECT_EQ(json["counts"]["goals"]["red"], Json::parse(R"({"mean":1.0,"min":0,"max":2})"));
    // Totals are formed per match before they are compared: 2, 0 and 2 give a mean of 4 / 3 and a
    // maximum of 2, not the 3 that adding the sides' own maximums would give.
    EXPECT_EQ(json["counts"]["goals"]["total"], Json::parse(R"({"mean":1.3333333333333333,"min":0,"max":2})"));
    EXPECT_EQ(json["counts"]["forfeits"]["blue"]["max"], 1);
    // Shoot-outs have no figures by side, so the side holds null and not zeros.
    EXPECT_TRUE(json["counts"]["shootouts"]["blue"].is_null());
    // One shoot-out in three matches gives a mean of a third; multiplied by 3 it rounds back to
    // exactly 1.0, so equality can be tested.
    EXPECT_EQ(json["counts"]["shootouts"]["total"]["mean"].get<double>() * 3, 1.0);
    const std::string text = aggregate.Text();
    EXPECT_NE(text.find("aggregate over 3 matches"), std::string::npos) << text;
    EXPECT_NE(text.find("possession_changes"), std::string::npos) << text;
}

}  // namespace
}  // namespace footballsim
