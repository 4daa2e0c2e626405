#include "apps/football-sim/SimOptions.h"

#include <gtest/gtest.h>

namespace footballsim {
namespace {

TEST(SimOptionsTest, ReadsEveryFlag) {
    const ParsedSimOptions parsed = ParseSimOptions(
        {"--seed", "-7", "--teams", "3,31", "--mode", "country", "--cup-stage", "16", "--match-length", "360",
         "--quality-tier", "4", "--frame-length", "0.04", "--max-steps", "900", "--json", "--events", "e.jsonl",
         "--data-dir", "d", "--bench", "5"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const SimOptions& o = *parsed.options;
    EXPECT_EQ(o.seed, -7);
    EXPECT_EQ(o.userTeam, 3);
    EXPECT_EQ(o.opponentTeam, 31);
    EXPECT_EQ(o.mode, GM_Country);
    EXPECT_EQ(o.cupStage, Progress_16);
    EXPECT_EQ(o.matchLength, 360);
    EXPECT_EQ(o.qualityTier, 4);
    EXPECT_FLOAT_EQ(o.frameLength, 0.04f);
    EXPECT_EQ(o.maxSteps, 900);
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.eventsFile, "e.jsonl");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.bench, 5);

    const ParsedSimOptions none = ParseSimOptions({});
    ASSERT_TRUE(none.options);
    EXPECT_EQ(none.options->seed, 1);
    EXPECT_EQ(none.options->mode, GM_Club);
    EXPECT_EQ(none.options->bench, 0);
}

TEST(SimOptionsTest, RefusesWhatItCannotRead) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--seed"}, {"--seed", "x"}, {"--teams", "3"}, {"--teams", "3,32"}, {"--teams", "-1,2"},
             {"--mode", "league"}, {"--cup-stage", "12"}, {"--quality-tier", "5"}, {"--frame-length", "0"},
             {"--frame-length", "nan"}, {"--frame-length", "0.001"}, {"--frame-length", "1.5"}, {"--max-steps", "0"}, {"--bench", "-2"}, {"--events", ""}, {"--wat"}}) {
        const ParsedSimOptions parsed = ParseSimOptions(args);
        EXPECT_FALSE(parsed.options) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(parsed.error.empty());
    }
}

}  // namespace
}  // namespace footballsim
