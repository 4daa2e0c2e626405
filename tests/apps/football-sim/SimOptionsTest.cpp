/*
 * Checks how command-line words become SimOptions. ParseSimOptions answers with either options or
 * an error text, so options must be seen to be set before it is dereferenced. The cases cover
 * single flags and their defaults, flags that exclude one another, a range of seeds, and the file
 * or folder that --events names. MixedBySeed is tested apart from the parser, as it derives a
 * match's settings from a seed.
 */
#include "apps/football-sim/SimOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

#include "apps/football-sim/SimSeeds.h"
#include "tests/support/TempFolder.h"

namespace footballsim {
namespace {

TEST(SimOptionsTest, ReadsEveryFlag) {
    // The word after a flag is taken as its value even when it starts with a dash, as -7 does.
    // Team 31 and tier 4 are the highest accepted: the next test has 32 and 5 refused.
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
    // Some rows are wrong by their value, others by their combination: --season is refused with
    // --mode club even though club is the mode it plays. A nan is neither below nor above any
    // limit, so a plain check for too small or too large would let it pass. In the last row the
    // two paths differ as text but lead to the same file, so comparing the words alone would miss
    // the clash.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--seed"}, {"--seed", "x"}, {"--teams", "3"}, {"--teams", "3,32"}, {"--teams", "-1,2"}, {"--teams", "5,5"},
             {"--mode", "league"}, {"--cup-stage", "12"}, {"--quality-tier", "5"}, {"--frame-length", "0"},
             {"--frame-length", "nan"}, {"--frame-length", "0.001"}, {"--frame-length", "1.5"}, {"--max-steps", "0"}, {"--bench", "-2"}, {"--events", ""}, {"--wat"},
             {"--seeds", "5-1"}, {"--seeds", "x"}, {"--seeds", "3"}, {"--seeds", "1-"}, {"--seeds", "1-2-3"},
             {"--jobs", "0"}, {"--mix"}, {"--seeds", "1-2", "--bench", "2"}, {"--seeds", "1-2", "--stand-trace", "t"},
             {"--season", "--cup"}, {"--season", "--mode", "club"}, {"--cup", "--mode", "country"},
             {"--cup", "--cup-stage", "32"}, {"--season", "--bench", "2"}, {"--cup", "--seeds", "1-2"},
             {"--season", "--tutorial"}, {"--tutorial", "--cup"}, {"--stand-trace", "f", "--events", "f"},
             {"--events", "out/f", "--stand-trace", "out/../out/./f"}}) {
        const ParsedSimOptions parsed = ParseSimOptions(args);
        EXPECT_FALSE(parsed.options) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(parsed.error.empty());
    }
}

// A season plays the club mode and a cup the World Cup, whatever mode one match would have.
TEST(SimOptionsTest, ASeasonOrACupChoosesItsMode) {
    const ParsedSimOptions season = ParseSimOptions({"--season", "--teams", "4,9"});
    ASSERT_TRUE(season.options) << season.error;
    EXPECT_TRUE(season.options->season);
    EXPECT_EQ(season.options->mode, GM_Club);
    EXPECT_EQ(season.options->userTeam, 4);
    const ParsedSimOptions cup = ParseSimOptions({"--cup"});
    ASSERT_TRUE(cup.options) << cup.error;
    EXPECT_TRUE(cup.options->cup);
    EXPECT_EQ(cup.options->mode, GM_Country);
}

TEST(SimOptionsTest, ReadsTheSeedsTheirJobsAndTheMix) {
    // In -3-2 the first dash is a sign and the second separates the ends; both ends count, so -3
    // to 2 is 6 seeds.
    const ParsedSimOptions parsed =
        ParseSimOptions({"--seeds", "-3-2", "--jobs", "6", "--mix", "--events", "dir", "--no-stall-watch"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    ASSERT_TRUE(parsed.options->seeds);
    EXPECT_EQ(parsed.options->seeds->first, -3);
    EXPECT_EQ(parsed.options->seeds->last, 2);
    EXPECT_EQ(parsed.options->seeds->Count(), 6);
    EXPECT_EQ(parsed.options->jobs, 6);
    EXPECT_TRUE(parsed.options->mix);
    EXPECT_FALSE(parsed.options->stallWatch);
    EXPECT_TRUE(ParseSimOptions({}).options->stallWatch);
    const auto one = ParseSeedRange("7-7");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->Count(), 1);
}

// With several seeds --events names a folder: a file there is refused, a folder is taken.
TEST(SimOptionsTest, SeveralSeedsWriteTheirEventsToAFolderNotAFile) {
    const testsupport::TempFolder folder;
    const std::string file = (folder / "events.jsonl").string();
    std::ofstream(file) << "\n";
    const ParsedSimOptions onAFile = ParseSimOptions({"--seeds", "1-3", "--events", file});
    EXPECT_FALSE(onAFile.options);
    EXPECT_NE(onAFile.error.find("folder"), std::string::npos) << onAFile.error;
    EXPECT_TRUE(ParseSimOptions({"--seeds", "1-3", "--events", folder.Path().string()}).options);
    EXPECT_TRUE(ParseSimOptions({"--events", file}).options);
}

// Any 105 seeds in a row, negative ones too, play every mode, round, tier and frame length
// together once.
TEST(SimOptionsTest, TheMixPlaysEveryCombinationOnceInAnyHundredAndFiveSeeds) {
    // The run from -52 to 52 crosses zero, where % in C++ gives negative remainders (-52 % 5 is
    // -2), so a tier taken from a bare remainder would fall out of range.
    for (const int32_t first : {0, 1, -52, 1000}) {
        std::set<std::tuple<int, int, int, float>> combinations;
        for (int32_t seed = first; seed < first + 105; ++seed) {
            const SimOptions o = MixedBySeed(SimOptions{}, seed);
            EXPECT_EQ(o.seed, seed);
            // The cup stage is replaced by -1 in a club match; otherwise a left-over stage could
            // make two equal club matches look different.
            combinations.insert({o.mode, o.mode == GM_Country ? o.cupStage : -1, o.qualityTier, o.frameLength});
        }
        EXPECT_EQ(combinations.size(), 105u) << "from seed " << first;
    }
    // The loop proves that the combinations differ, not which seed gets which; this pins one of
    // them.
    const SimOptions o = MixedBySeed(SimOptions{}, 1);
    EXPECT_EQ(o.qualityTier, 1);
    EXPECT_FLOAT_EQ(o.frameLength, 1.0f / 60.0f);
    EXPECT_EQ(o.mode, GM_Club);
}

}  // namespace
}  // namespace footballsim
