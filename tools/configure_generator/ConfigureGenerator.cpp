/*
 * Invents the squads and the pool of players from a fixed seed. Generator::Run makes the country
 * teams, then the club teams, then the pool; Team and the pool loop call Player, which appends a
 * record to the shared player list and returns its id, and squads refer to players by these ids
 * alone. Random draws happen in a fixed order, so an added, removed or moved draw changes the
 * values drawn after it and with them the written assets.
 */
#include "tools/configure_generator/ConfigureGenerator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <string_view>

#include "engine/core/Random.h"
#include "game/data/ResourcesName.h"
#include "game/data/SquadData.h"
#include "tools/configure_generator/InventedNames.h"

namespace tools {

namespace {

using ::CountryTeamProperties;
using ::PlayerProperties;
using ::SquadData;

constexpr int kSeed = 20516;
constexpr int kMinSquad = 18;
constexpr int kMaxSquad = 22;
// Serves both as the highest squad size and as the highest shirt number.
constexpr int kSquadCeiling = 30;
constexpr int kMinStrength = 60;
constexpr int kMaxStrength = 85;

// Attribute offsets from a player's quality by position family, in the order speed, shoot,
// defend, pass, power, GK (the GK offset applies to keepers only).
struct Profile {
    // Families with fewer than four codes leave the remaining entries empty.
    std::array<std::string_view, 4> codes;
    std::array<int, 6> offsets;
};

constexpr std::array<Profile, 9> kProfiles = {{
    {{"GK"}, {-18, -35, -12, -15, -8, 4}},
    {{"CB", "LCB", "RCB"}, {-6, -18, 6, -8, 5, 0}},
    {{"LB", "RB", "LWB", "RWB"}, {5, -10, 2, -2, -4, 0}},
    {{"CDM", "LDM", "RDM"}, {-4, -6, 2, 3, 2, 0}},
    {{"CM"}, {-1, -3, -2, 2, -1, 0}},
    {{"LM", "RM"}, {5, -3, -8, 3, -4, 0}},
    {{"CAM", "LAM", "RAM"}, {1, 3, -15, 6, -6, 0}},
    {{"LW", "RW"}, {7, 2, -18, 1, -6, 0}},
    {{"CF", "ST", "LF", "RF"}, {2, 8, -22, -6, 3, 0}},
}};

// Every position code a player can carry.
constexpr std::array<const char*, 23> kAllCodes = {"GK",  "CB",  "LCB", "RCB", "RB",  "LB", "RWB", "LWB",
                                                   "CDM", "RDM", "LDM", "CM",  "RM",  "LM", "CAM", "RAM",
                                                   "LAM", "RW",  "LW",  "RF",  "LF",  "CF", "ST"};

// A player's grade by quality: the lower edge of grades 1 to 4.
constexpr std::array<int, 4> kGradeEdges = {62, 70, 77, 83};
// Quality band of the pool players of each grade, and how many the pool holds.
constexpr std::array<int, 6> kPoolBandEdges = {52, 62, 70, 77, 83, 90};
// Indexed by grade, like the two price tables below; the five counts add up to 160 players.
constexpr std::array<int, 5> kPoolPlayersByGrade = {55, 45, 35, 17, 8};
constexpr std::array<int, 5> kCoinsByGrade = {300, 800, 2000, 5000, 10000};
constexpr std::array<int, 5> kPointsByGrade = {3, 8, 20, 45, 90};

const Profile& ProfileOf(const std::string& code) {
    for (const Profile& profile : kProfiles) {
        if (std::find(profile.codes.begin(), profile.codes.end(), code) != profile.codes.end()) return profile;
    }
    // A code found in no family is treated as a central midfielder, the "CM" entry at index 4.
    // Keep that index in step when reordering the table.
    return kProfiles[4];
}

int GradeOf(int quality) {
    // Counts the edges at or below the quality, so an edge belongs to the higher grade: 61 gives
    // 0, 62 gives 1, 76 gives 2 and 83 or more gives 4.
    return static_cast<int>(std::upper_bound(kGradeEdges.begin(), kGradeEdges.end(), quality) - kGradeEdges.begin());
}

class Generator {
public:
    // names_ is built from random_, so random_ must stay declared before it.
    Generator() : random_(kSeed), names_(random_) {}

    GeneratedConfigure Run() {
        for (int id = 0; id < SquadData::TeamCount; ++id) {
            configure_.countries.push_back(Team(id, ResourcesName::CountryFlagString[static_cast<std::size_t>(id)]));
        }
        for (int id = 0; id < SquadData::TeamCount; ++id) {
            configure_.clubs.push_back(Team(id, ResourcesName::ClubFlagString[static_cast<std::size_t>(id)]));
        }
        for (int grade = 0; grade < PlayerProperties::GradeCount; ++grade) {
            for (int n = 0; n < kPoolPlayersByGrade[static_cast<std::size_t>(grade)]; ++n) {
                // The upper end of Range is exclusive, so the bands do not overlap: grade 1 draws
                // 62 to 69. As the inner band edges equal kGradeEdges, Player works out the same
                // grade again from the quality.
                const int quality = random_.Range(kPoolBandEdges[static_cast<std::size_t>(grade)],
                                                  kPoolBandEdges[static_cast<std::size_t>(grade) + 1]);
                const char* code = kAllCodes[static_cast<std::size_t>(random_.Range(0, static_cast<int>(kAllCodes.size())))];
                configure_.canBuyPlayers.push_back(Player(code, quality, random_.Range(1, kSquadCeiling + 1)));
            }
        }
        // A member is not moved implicitly on return, hence the explicit move. It leaves
        // configure_ emptied, so Run is good for one call per Generator.
        return std::move(configure_);
    }

private:
    GeneratedTeam Team(int id, const std::string& name) {
        GeneratedTeam team;
        // Every quality in the squad derives from this draw. At strength 70, starters get 66 to
        // 74, substitutes 60 to 68 and the others 55 to 65.
        team.strength = random_.Range(kMinStrength, kMaxStrength + 1);
        CountryTeamProperties& record = team.record;
        record.ID = id;
        record.name = name;
        record.teamSquad = random_.Range(0, SquadData::FormationCount);
        record.teammatesNumber = random_.Range(kMinSquad, kMaxSquad + 1);
        record.teammatesNumberHighest = kSquadCeiling;
        const auto& codes = squad_.MySquadName[static_cast<std::size_t>(record.teamSquad)];
        // Looked up by id alone, so the country and the club with the same id wear the same set of
        // numbers.
        const auto& numbers = SquadData::TeamInitalNumber[static_cast<std::size_t>(id)];
        // Starter k plays slot k; substitute k covers slot k too, keeper first.
        for (int k = 0; k < SquadData::SlotCount; ++k) {
            record.teammatesStarting[static_cast<std::size_t>(k)] =
                Player(codes[static_cast<std::size_t>(k)], team.strength + random_.Range(-4, 5), numbers[static_cast<std::size_t>(k)]);
        }
        for (int k = 0; k < SquadData::SubstituteCount; ++k) {
            // The numbers of the substitutes follow those of the starters in the same table, hence
            // the shift by SlotCount.
            record.teammatesSubstitutes[static_cast<std::size_t>(k)] =
                Player(codes[static_cast<std::size_t>(k)], team.strength - 6 + random_.Range(-4, 5),
                       numbers[static_cast<std::size_t>(SquadData::SlotCount + k)]);
        }
        record.otherTeammatesNumber = record.teammatesNumber - SquadData::PlaceCount;
        // Creates the list even when there are no further players, so the field is present but
        // empty.
        record.otherTeammates.emplace();
        std::vector<int> freeNumbers(kSquadCeiling);
        std::iota(freeNumbers.begin(), freeNumbers.end(), 1);
        // Leaves the numbers from 1 to 30 that neither starters nor substitutes wear, lowest
        // first. The loop below takes them in turn, so no number repeats within a squad as long as
        // enough are left.
        std::erase_if(freeNumbers, [&](int n) { return std::find(numbers.begin(), numbers.end(), n) != numbers.end(); });
        for (int k = 0; k < record.otherTeammatesNumber; ++k) {
            // Starting at 1 skips the keeper's slot, so these players are all outfield.
            const std::string& code = codes[static_cast<std::size_t>(random_.Range(1, SquadData::SlotCount))];
            record.otherTeammates->push_back(
                Player(code, team.strength - 10 + random_.Range(-5, 6), freeNumbers[static_cast<std::size_t>(k)]));
        }
        return team;
    }

    // Adds a player built around `quality` and answers its id.
    int Player(const std::string& code, int quality, int number) {
        PlayerProperties player;
        // The id is the player's index in the list, which holds because players are only ever
        // appended.
        player.ID = static_cast<int>(configure_.players.size());
        player.name = names_.Next();
        player.number = number;
        player.stand = code;
        const Profile& profile = ProfileOf(code);
        const bool keeper = code == "GK";
        const std::array<std::pair<int*, int*>, 6> attributes = {{
            {&player.speed, &player.speedHighest},
            {&player.shoot, &player.shootHighest},
            {&player.defend, &player.defendHighest},
            {&player.pass, &player.passHighest},
            {&player.power, &player.powerHighest},
            {&player.GK, &player.GKHighest},
        }};
        for (std::size_t a = 0; a < attributes.size(); ++a) {
            const bool outfieldGK = a == 5 && !keeper;
            // Either branch makes one draw, so the position does not change how many random
            // numbers a player uses. A keeper's GK value follows the quality, while an outfield
            // player draws 5 to 20, which the clamp lifts to at least 10.
            const int value = outfieldGK ? random_.Range(5, 21) : quality + profile.offsets[a] + random_.Range(-4, 5);
            *attributes[a].first = std::clamp(value, 10, 99);
            *attributes[a].second = std::min(99, *attributes[a].first + random_.Range(2, 17));
        }
        player.grade = GradeOf(quality);
        const int grade = player.grade;
        // Within a grade the price grows with quality, in steps of 50 coins.
        const int above = std::max(0, quality - (grade == 0 ? kPoolBandEdges[0] : kGradeEdges[static_cast<std::size_t>(grade) - 1]));
        // Each point above the edge adds a twentieth of the base price, and the integer division
        // by 50 rounds down to a full step. Quality 65 is grade 1 and 3 above its edge: 800 * 23 /
        // 20 = 920, which becomes 900. Multiplying before dividing keeps the fraction from being
        // lost early.
        player.buyMoney = kCoinsByGrade[static_cast<std::size_t>(grade)] * (20 + above) / 20 / 50 * 50;
        player.buyPoint = kPointsByGrade[static_cast<std::size_t>(grade)] + above / 2;
        player.buyType = grade <= 1 ? 0 : grade == 2 ? 2 : 1;
        configure_.players.push_back(player);
        return player.ID;
    }

    engine::Random random_;
    InventedNames names_;
    SquadData squad_;
    GeneratedConfigure configure_;
};

}  // namespace

GeneratedConfigure GenerateConfigure() { return Generator().Run(); }

}  // namespace tools
