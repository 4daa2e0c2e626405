// Parsing the text configuration: tokens, names, record lines, headers and the buyable list.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/data/ConfigureText.h"
#include "game/data/ReadConfigure.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// The sixteen numbers after a player's position code.
const std::string kPlayerNumbers = " 60 70 55 65 40 50 62 72 58 68 5 9 800 6 1 2";

// Builds a team line that always carries 22 player ids: 100 to 110 start, 111 to 117 are
// substitutes and 118 to 121 are the others. Only the stated squad size changes, so a test can
// claim fewer or more players than the line lists.
std::string TeamLine(int squadSize) {
    std::string line = "3, Ruhr Miners, 4, " + std::to_string(squadSize) + ", 30";
    for (int id = 0; id < 11 + 7 + 4; ++id) line += ", " + std::to_string(100 + id);
    return line;
}

TEST(ReadConfigure, IntegersAllowSurroundingWhiteSpaceAndOneLeadingSign) {
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int. One step beyond the largest value gives no result instead of wrapping, and a sign
    // must stand directly before its digits.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"12", 12},       {" 12\r", 12},    {"+5", 5},          {"-3", -3},     {"007", 7},
        {"2147483647", 2147483647},         {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},       {"", std::nullopt}, {"\r", std::nullopt},
        {"1.5", std::nullopt},              {"+-1", std::nullopt}, {"- 1", std::nullopt}, {"12a", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ConfigureText::ParseInt(text), value) << '"' << text << '"';
}

TEST(ReadConfigure, RecordLinesSplitAtCommasSpacesAndTabs) {
    // A run of separators counts as one and yields no empty token. The carriage return is not a
    // separator and stays on the last token, which does no harm to a number because ParseInt
    // accepts white space around it.
    EXPECT_EQ(ConfigureText::SplitTokens(" 7,\tKest ,, Varo\r"),
              (std::vector<std::string_view>{"7", "Kest", "Varo\r"}));
    EXPECT_TRUE(ConfigureText::SplitTokens(" ,\t, ").empty());
    // Lines are cut at the line feed only and empty lines are kept, so a position in the result
    // still matches the line number in the text.
    EXPECT_EQ(ConfigureText::SplitLines("a\r\n\nb"), (std::vector<std::string_view>{"a\r", "", "b"}));
}

TEST(ReadConfigure, PlayerLineGivesEveryField) {
    PlayerProperties player;
    // The name may span several tokens, and these are joined with one space whatever separated
    // them.
    ASSERT_TRUE(ReadConfigure::ParsePlayerProperties("7, Kest, Varo, 10, ST," + kPlayerNumbers, player));
    EXPECT_EQ(player.ID, 7);
    EXPECT_EQ(player.name, "Kest Varo");
    EXPECT_EQ(player.number, 10);
    EXPECT_EQ(player.stand, "ST");
    // The fields are listed in the order of the line, so a value stored in its neighbour's field
    // breaks the comparison.
    const int fields[] = {player.speed,      player.speedHighest, player.shoot,    player.shootHighest,
                          player.defend,     player.defendHighest, player.pass,    player.passHighest,
                          player.power,      player.powerHighest, player.GK,       player.GKHighest,
                          player.buyMoney,   player.buyPoint,     player.grade,    player.buyType};
    const int expected[] = {60, 70, 55, 65, 40, 50, 62, 72, 58, 68, 5, 9, 800, 6, 1, 2};
    // The comparison takes its length from fields, so expected must hold at least as many values;
    // both have 16.
    EXPECT_TRUE(std::equal(std::begin(fields), std::end(fields), std::begin(expected)));
}

TEST(ReadConfigure, TheNameEndsAtTheFirstAllDigitTokenAfterItsFirstToken) {
    struct Case {
        const char* front;
        const char* name;
        int number;
    };
    // The first token after the ID belongs to the name even when it is all digits, so in the
    // second case 10 is the name and 11 the number. A mixed token such as 2b does not end the
    // name.
    const Case cases[] = {
        {"7 Kest 2 ST", "Kest", 2},
        {"7 10 11 ST", "10", 11},
        {"7 Kest 2b Varo 4 CM", "Kest 2b Varo", 4},
        {"7\tDe  la\tCruz 9 CB", "De la Cruz", 9},
    };
    for (const Case& c : cases) {
        PlayerProperties player;
        ASSERT_TRUE(ReadConfigure::ParsePlayerProperties(c.front + kPlayerNumbers, player)) << c.front;
        EXPECT_EQ(player.name, c.name);
        EXPECT_EQ(player.number, c.number);
    }
}

TEST(ReadConfigure, ABadFieldLogsItsMessageAndFailsTheLine) {
    // A field that is missing and one that is malformed give the same message. The line without a
    // number fails at the number because no all-digit token ends its name, and x stands in the
    // fifteenth of the sixteen numbers, the grade.
    const std::pair<std::string, const char*> cases[] = {
        {"x Kest 10 ST" + kPlayerNumbers, "Player ID is invalid!"},
        {"7 Kest Varo", "Player number is invalid!"},
        {"7 Kest 10", "Player stand is invalid!"},
        {"7 Kest 10 ST 60 70 55 6a5", "Player shoot highest is invalid!"},
        {"7 Kest 10 ST 60 70 55 65 40 50 62 72 58 68 5 9 800 6 x 0", "Player grade highest is invalid!"},
        {"7 Kest 10 ST 60 70 55 65 40 50 62 72 58 68 5 9 800 6 1", "Player buyType highest is invalid!"},
    };
    for (const auto& [line, message] : cases) {
        PlayerProperties player;
        // A new capture for each case makes sure the message found was logged for this line.
        LogCapture log;
        EXPECT_FALSE(ReadConfigure::ParsePlayerProperties(line, player)) << line;
        EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << line;
    }
}

TEST(ReadConfigure, TeamLineReadsOnlyTheOthersOfASquadAbove18) {
    CountryTeamProperties team;
    // 11 starters and 7 substitutes make 18, so a squad of 22 leaves 4 others.
    ASSERT_TRUE(ReadConfigure::ParseTeamProperties(TeamLine(22), team));
    EXPECT_EQ(team.ID, 3);
    EXPECT_EQ(team.name, "Ruhr Miners");
    EXPECT_EQ(team.teamSquad, 4);
    EXPECT_EQ(team.teammatesNumberHighest, 30);
    EXPECT_EQ(team.teammatesStarting.front(), 100);
    EXPECT_EQ(team.teammatesStarting.back(), 110);
    EXPECT_EQ(team.teammatesSubstitutes.back(), 117);
    EXPECT_EQ(team.otherTeammatesNumber, 4);
    EXPECT_EQ(team.otherTeammates, (std::vector<int>{118, 119, 120, 121}));

    // With 18 or 12 the surplus ids on the line are ignored, and 12 gives 0 others rather than -6.
    // The same team object is reused, so the parse must also replace the four others left from the
    // line before.
    for (int size : {18, 12}) {
        ASSERT_TRUE(ReadConfigure::ParseTeamProperties(TeamLine(size), team));
        EXPECT_EQ(team.otherTeammatesNumber, 0);
        EXPECT_TRUE(team.otherTeammates->empty());
    }
    LogCapture log;
    // A squad of 23 calls for five others but the line holds four, so index 4 is reported. The two
    // lines below run out the same way, after three starters and after two substitutes.
    EXPECT_FALSE(ReadConfigure::ParseTeamProperties(TeamLine(23), team));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Teammate otherTeammates4 is invalid!"));
    EXPECT_FALSE(ReadConfigure::ParseTeamProperties("3 Ruhr Miners 4 20 30 1 2 3", team));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Teammate Starting 3 is invalid!"));
    EXPECT_FALSE(ReadConfigure::ParseTeamProperties("3 Ruhr Miners 4 20 30 1 2 3 4 5 6 7 8 9 10 11 1 2", team));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Teammate Substitutes2 is invalid!"));
}

TEST(ReadConfigure, AssetHeaderAndRecordLines) {
    // The count is the first line that is not empty and the next such line is the heading, which
    // is skipped. Of the four record lines after it one is bad.
    const std::string text = "\n\n3\r\n\nID Name heading\n"
                             "0 Ana Lo 1 GK" + kPlayerNumbers + "\r\n"
                             "\n"
                             " , \t\n"
                             "1 Bad 2 CB 60 x\n"
                             "2 Cid 3 CM" + kPlayerNumbers + "\n"
                             "0 Ana Again 4 GK" + kPlayerNumbers;
    LogCapture log;
    const ParsedConfigure<PlayerProperties> parsed = ReadConfigure::ParsePlayers(text);
    EXPECT_EQ(parsed.count, 3);
    // The bad line drops only itself and reading goes on. The second record with ID 0 is kept, so
    // the parser does not merge repeated IDs.
    ASSERT_EQ(parsed.records.size(), 3u);
    EXPECT_EQ(parsed.records[0].buyType, 2);  // the carriage return is white space after the last field
    EXPECT_EQ(parsed.records[1].name, "Cid");
    EXPECT_EQ(parsed.records[2].name, "Ana Again");
    // Only the bad line is reported: empty and separator-only lines pass silently.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Player speed highest is invalid!"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 9 "));
}

TEST(ReadConfigure, AMissingOrBadCountLineGivesCountZero) {
    // The three texts are empty, made only of empty lines, and headed by a word where the number
    // belongs; each one reports the same error.
    for (const char* text : {"", "\n\n", "many\nheading\n0 Ana 1 GK 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"}) {
        LogCapture log;
        const ParsedConfigure<CountryTeamProperties> teams = ReadConfigure::ParseTeams(text);
        EXPECT_EQ(teams.count, 0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Team SumNumber is invalid!"));
    }
    // A valid count with nothing after it gives no records, so the stated count does not create
    // any.
    EXPECT_TRUE(ReadConfigure::ParsePlayers("5\n").records.empty());
}

TEST(ReadConfigure, BuyableListIsWholeOrNothing) {
    // The list ends with its stated count, so the numbers on the next line are not read. Commas
    // and spaces may be mixed.
    EXPECT_EQ(ReadConfigure::ParseCanBuyPlayers("\n\n3 40 41,42\nignored 1 2"), (std::vector<int>{40, 41, 42}));
    // A count of 0 is a valid empty list, unlike a failure, which returns no list at all.
    EXPECT_EQ(ReadConfigure::ParseCanBuyPlayers("0"), std::vector<int>{});

    // The index in the message counts from 0, so ID 3 is the fourth id, whether it is unreadable
    // or absent. A negative count is refused like a word.
    const std::pair<const char*, const char*> failures[] = {
        {"5 10 11 12 x 14", "store player ID 3 is invalid!"},
        {"4 10 11 12", "store player ID 3 is invalid!"},
        {"four 1 2 3 4", "store player SumNumber is invalid!"},
        {"-2 1 2", "store player SumNumber is invalid!"},
        {"", "store player SumNumber is invalid!"},
    };
    for (const auto& [text, message] : failures) {
        LogCapture log;
        // The result has no value even where the first ids were good, so a caller cannot mistake
        // part of a list for the whole.
        EXPECT_FALSE(ReadConfigure::ParseCanBuyPlayers(text)) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << text;
    }

    // All 1200 ids are present and valid, so the limit of 1000 is the only reason for the shorter
    // list. Passing it cuts the list and logs a warning, but does not fail.
    std::string many = "1200";
    for (int id = 0; id < 1200; ++id) many += " " + std::to_string(id);
    LogCapture log;
    EXPECT_EQ(ReadConfigure::ParseCanBuyPlayers(many)->size(), 1000u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "above 1000"));
}

TEST(ReadConfigure, AllNumberMeansDigitsOnly) {
    EXPECT_TRUE(ReadConfigure::isAllNumber("0123"));
    // This test is stricter than ParseInt, which accepts both a trailing carriage return and a
    // leading sign.
    EXPECT_FALSE(ReadConfigure::isAllNumber("12\r"));
    EXPECT_FALSE(ReadConfigure::isAllNumber("-1"));
    EXPECT_FALSE(ReadConfigure::isAllNumber("1a"));
}

}  // namespace
