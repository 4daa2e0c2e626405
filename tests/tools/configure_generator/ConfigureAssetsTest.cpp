// The shipped configuration under assets/Configure: it is exactly what the generator writes, and
// it holds together as the first start reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/data/ConfigureText.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/ReadConfigure.h"
#include "game/data/ResourcesName.h"
#include "game/data/SquadData.h"
#include "tests/support/FileText.h"
#include "tools/configure_generator/ConfigureGenerator.h"

namespace {

std::string Asset(const std::string& name) {
    return testsupport::FileText(FOOTBALL_SOURCE_DIR "/assets/Configure/" + name);
}

// Every player id a team record names, starters first.
std::vector<int> SquadIds(const CountryTeamProperties& team) {
    // The order matters to callers: places 0 to 10 are read as the starters and the substitutes
    // follow. otherTeammates is dereferenced unchecked, so the record must have it set.
    std::vector<int> ids = team.teammatesStarting;
    ids.insert(ids.end(), team.teammatesSubstitutes.begin(), team.teammatesSubstitutes.end());
    ids.insert(ids.end(), team.otherTeammates->begin(), team.otherTeammates->end());
    return ids;
}

// The three files are parsed once for the whole suite and the results shared by its tests, which
// therefore only read them. A test that changed a record would change what later tests see.
class ShippedConfigure : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        players = new ParsedConfigure<PlayerProperties>(ReadConfigure::ParsePlayers(Asset("players.txt")));
        countries = new ParsedConfigure<CountryTeamProperties>(ReadConfigure::ParseTeams(Asset("teamCountry.txt")));
        clubs = new ParsedConfigure<CountryTeamProperties>(ReadConfigure::ParseTeams(Asset("teamClub.txt")));
    }
    static void TearDownTestSuite() {
        delete players;
        delete countries;
        delete clubs;
    }

    static inline ParsedConfigure<PlayerProperties>* players = nullptr;
    static inline ParsedConfigure<CountryTeamProperties>* countries = nullptr;
    static inline ParsedConfigure<CountryTeamProperties>* clubs = nullptr;
};

TEST_F(ShippedConfigure, IsWhatTheGeneratorWritesNow) {
    const tools::ConfigureTexts texts = tools::WriteConfigureTexts(tools::GenerateConfigure());
    EXPECT_EQ(Asset("players.txt"), texts.players);
    EXPECT_EQ(Asset("teamCountry.txt"), texts.teamCountry);
    EXPECT_EQ(Asset("teamClub.txt"), texts.teamClub);
    EXPECT_EQ(Asset("CanBuyPlayers.txt"), texts.canBuyPlayers);
}

TEST_F(ShippedConfigure, PlayerIdsRunFromZeroWithoutHoles) {
    // The parsed count and the number of records must agree before ids are compared with
    // positions. Other tests here use an id directly as an index into the records, which holds
    // only while record n has ID n.
    ASSERT_EQ(static_cast<std::size_t>(players->count), players->records.size());
    for (std::size_t id = 0; id < players->records.size(); ++id) EXPECT_EQ(players->records[id].ID, static_cast<int>(id));
}

TEST_F(ShippedConfigure, PlayersHaveInventedNamesAndValuesInRange) {
    std::set<std::string> names;
    for (const PlayerProperties& p : players->records) {
        // Both are dereferenced, here or in the squad test, so an absent one ends this test at
        // once.
        ASSERT_TRUE(p.name && p.stand);
        EXPECT_TRUE(names.insert(*p.name).second) << *p.name;
        // No token of a name may be a bare number: a name such as "Player 7" would fail on its
        // second token.
        for (std::string_view token : ConfigureText::SplitTokens(*p.name)) EXPECT_FALSE(ConfigureText::IsAllNumber(token));
        const std::pair<int, int> attributes[] = {{p.speed, p.speedHighest}, {p.shoot, p.shootHighest},
                                                  {p.defend, p.defendHighest}, {p.pass, p.passHighest},
                                                  {p.power, p.powerHighest}, {p.GK, p.GKHighest}};
        // Together these give 0 <= value <= ceiling <= 100 for each attribute, so a player never
        // starts above the highest value he can reach.
        for (const auto& [value, ceiling] : attributes) {
            EXPECT_GE(value, 0);
            EXPECT_LE(value, ceiling);
            EXPECT_LE(ceiling, 100);
        }
        EXPECT_GE(p.grade, 0);
        EXPECT_LE(p.grade, 4);
        EXPECT_GE(p.buyType, 0);
        EXPECT_LE(p.buyType, 2);
        EXPECT_GT(p.buyMoney, 0);
        EXPECT_GT(p.buyPoint, 0);
    }
}

TEST_F(ShippedConfigure, TeamsComeInTableOrderWithSquadsThatFitTheirFormation) {
    const SquadData squad;
    // Shared by the countries, the clubs and the pool below, so an id that turns up a second time
    // in any of them fails its insert.
    std::set<int> placed;
    for (const auto* teams : {countries, clubs}) {
        ASSERT_EQ(teams->count, 32);
        ASSERT_EQ(teams->records.size(), 32u);
        for (int id = 0; id < 32; ++id) {
            const CountryTeamProperties& team = teams->records[static_cast<std::size_t>(id)];
            EXPECT_EQ(team.ID, id);
            // The group is told apart by comparing the pointer with the fixture's; the team's id
            // then picks its name from the matching table.
            EXPECT_EQ(team.name, teams == countries ? ResourcesName::CountryFlagString[static_cast<std::size_t>(id)]
                                                    : ResourcesName::ClubFlagString[static_cast<std::size_t>(id)]);
            // teamSquad indexes the formation table below, so a value outside 0 to 11 must stop
            // the test before that lookup.
            ASSERT_GE(team.teamSquad, 0);
            ASSERT_LT(team.teamSquad, 12);
            EXPECT_GE(team.teammatesNumber, 18);
            EXPECT_LE(team.teammatesNumber, 22);
            const std::vector<int> ids = SquadIds(team);
            EXPECT_EQ(static_cast<int>(ids.size()), team.teammatesNumber);
            for (std::size_t place = 0; place < ids.size(); ++place) {
                ASSERT_GE(ids[place], 0);
                ASSERT_LT(ids[place], players->count);
                EXPECT_TRUE(placed.insert(ids[place]).second) << "player " << ids[place] << " is in two squads";
                const PlayerProperties& player = players->records[static_cast<std::size_t>(ids[place])];
                // The first eleven places follow the formation's slots: the starter at place p
                // must have the stand that the team's formation lists at p.
                if (place < 11) {
                    EXPECT_EQ(player.stand, squad.MySquadName[team.teamSquad][place]) << team.name << " " << place;
                }
                // Shirt numbers are checked for the first 18 places, the smallest squad allowed;
                // in a squad of 22 the last four go unchecked. The row is chosen by id alone, so
                // the country and the club with the same id share one row of numbers.
                if (place < 18) {
                    EXPECT_EQ(player.number, SquadData::TeamInitalNumber[id][place]);
                }
            }
        }
    }
    // 64 squads of 18 to 22 players hold between 1152 and 1408, so the upper limit also rules out
    // nearly every squad being full.
    EXPECT_GE(placed.size(), 1150u);
    EXPECT_LE(placed.size(), 1400u);

    const std::optional<std::vector<int>> pool = ReadConfigure::ParseCanBuyPlayers(Asset("CanBuyPlayers.txt"));
    ASSERT_TRUE(pool);
    std::set<int> grades;
    for (int id : *pool) {
        ASSERT_GE(id, 0);
        ASSERT_LT(id, players->count);
        EXPECT_TRUE(placed.insert(id).second) << "pool player " << id << " is also in a squad";
        grades.insert(players->records[static_cast<std::size_t>(id)].grade);
    }
    // Grades run from 0 to 4, so five different ones mean that the pool offers players of every
    // grade.
    EXPECT_EQ(grades.size(), 5u);
    // The placed ids are distinct and in range, so equal sizes mean that every player is in
    // exactly one squad or in the pool, with nobody left over.
    EXPECT_EQ(placed.size(), players->records.size());
}

TEST(GeneratedConfigure, StrongerTeamsHaveStrongerStarters) {
    // Works on the generator's records in memory, not on the shipped files.
    const tools::GeneratedConfigure configure = tools::GenerateConfigure();
    std::vector<std::pair<int, double>> teams;
    for (const auto* group : {&configure.countries, &configure.clubs}) {
        for (const tools::GeneratedTeam& team : *group) {
            double rating = 0;
            for (int id : team.record.teammatesStarting) {
                rating += PlayerAddProperties().GetPlayerScore(configure.players[static_cast<std::size_t>(id)]);
            }
            // The average assumes eleven starters. Countries and clubs go into one list, so they
            // are also compared with each other.
            teams.emplace_back(team.strength, rating / 11);
        }
    }
    for (const auto& [strength, rating] : teams) {
        for (const auto& [otherStrength, otherRating] : teams) {
            // Every ordered pair is visited, but only teams at least 6 apart are held to the rule:
            // strength 80 must beat 74, while 79 against 74 is not compared.
            if (strength >= otherStrength + 6) {
                EXPECT_GT(rating, otherRating) << strength << " against " << otherStrength;
            }
        }
    }
    // Better grades cost more.
    std::map<int, int> highestPrice;
    // The highest price can grow from the 0 that operator[] inserts, but a minimum would stay
    // stuck at 0, so the first price of a grade is taken as it is. The right side of an assignment
    // is evaluated first, so contains() looks before operator[] on the left adds the key.
    std::map<int, int> lowestPrice;
    for (const PlayerProperties& p : configure.players) {
        highestPrice[p.grade] = std::max(highestPrice[p.grade], p.buyMoney);
        lowestPrice[p.grade] = lowestPrice.contains(p.grade) ? std::min(lowestPrice[p.grade], p.buyMoney) : p.buyMoney;
    }
    // Price ranges of neighbouring grades may not even touch: the cheapest player of a grade costs
    // more than the dearest of the grade below.
    for (int grade = 1; grade < 5; ++grade) EXPECT_GT(lowestPrice[grade], highestPrice[grade - 1]) << grade;
}

}  // namespace
