// Matches played one after another in one process are independent: each gives the summary and
// the event file it gives in a football-sim process of its own, whatever was played before it.
#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/football-sim/SimOptions.h"
#include "apps/football-sim/SimReport.h"
#include "apps/football-sim/SimRun.h"
#include "tests/apps/football-sim/RunSim.h"

namespace {

using Json = nlohmann::ordered_json;

struct Played {
    Json summary;
    std::string events;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The match of football-sim's command line `args` played here, as football-sim plays one match.
Played PlayHere(const std::string& args, const std::filesystem::path& events) {
    const footballsim::ParsedSimOptions parsed = footballsim::ParseSimOptions(Words(args + " --json"));
    EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
    if (!parsed.options) return {};
    footballsim::SimOptions options = *parsed.options;
    options.eventsFile = events.string();
    std::optional<footballsim::SimResult> result;
    {
        footballsim::SimRun run(options);
        result = run.PlayMatch();
        EXPECT_TRUE(result.has_value()) << run.Error();
    }
    if (!result) return {};
    return {WithoutTimings(Json::parse(footballsim::MatchJson(options, *result))), testsupport::FileText(events)};
}

// The same match played by football-sim in a process of its own.
Played PlayAlone(const std::string& args, const std::filesystem::path& events) {
    const Ran ran = RunSim(args + " --json --events '" + events.string() + "'");
    EXPECT_EQ(ran.err, "");
    const Json summary = Json::parse(ran.out, nullptr, false);
    EXPECT_FALSE(summary.is_discarded()) << ran.out;
    return {summary.is_discarded() ? Json() : WithoutTimings(summary), testsupport::FileText(events)};
}

// A World Cup knockout at the top tier, with an instant replay of a goal; a league match at a low
// tier on shorter frames with other teams, begun by the match tutorial under a scripted user; then
// the first again. Each is stopped by the step limit.
TEST(MatchesInOneProcessTest, EachMatchPlaysAsInAProcessOfItsOwn) {
    const std::string knockout =
        "--seed 74 --mode country --cup-stage 8 --quality-tier 4 --frame-length 0.04 --max-steps 1200";
    const std::string tutorial = "--seed 8 --tutorial --mode club --teams 5,9 --quality-tier 1 --max-steps 1000";
    const testsupport::TempFolder folder;
    // Each match alone, beside the matches played here.
    auto knockoutAlone = std::async(std::launch::async, PlayAlone, knockout, folder / "knockout-alone.jsonl");
    auto tutorialAlone = std::async(std::launch::async, PlayAlone, tutorial, folder / "tutorial-alone.jsonl");
    const std::vector<std::string> matches = {knockout, tutorial, knockout};
    std::vector<Played> here;
    for (size_t i = 0; i < matches.size(); ++i)
        here.push_back(PlayHere(matches[i], folder / ("here-" + std::to_string(i) + ".jsonl")));
    const Played knockoutsOwn = knockoutAlone.get();
    const Played tutorialsOwn = tutorialAlone.get();
    EXPECT_GT(knockoutsOwn.summary.value("replays", 0), 0) << "the goal's replay is played";
    EXPECT_NE(tutorialsOwn.events.find("\"event\":\"tutorial\""), std::string::npos);
    const std::vector<const Played*> alone = {&knockoutsOwn, &tutorialsOwn, &knockoutsOwn};
    for (size_t i = 0; i < matches.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + ": " + matches[i]);
        EXPECT_EQ(here[i].summary, alone[i]->summary);
        // Compared as one value, so that a difference does not print thousands of lines.
        EXPECT_TRUE(here[i].events == alone[i]->events) << "the event file differs from the match's alone";
    }
}

}  // namespace
