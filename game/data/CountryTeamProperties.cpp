/*
 * Keeps a squad's further players in step with their count and draws the market offers for it. The
 * count and the ids are separate fields that may disagree, so copying, searching, measuring room
 * and adding all go by the smaller of the two. An offer draw turns the stored grade points into a
 * stage, shuffles the pool players that are neither acquired nor held, and picks them one by one
 * by the grade TransferOfferGrade gives for that stage.
 */
#include "game/data/CountryTeamProperties.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/TransferOfferOdds.h"

namespace {

struct Offer {
    int id;
    int grade;
};

// The pool players not yet acquired, in random order. Draws without replacement on the
// working copy of the pool (the stored pool stays as it is).
std::vector<Offer> ShuffledCandidates(engine::Random& random, const CountryTeamProperties& record) {
    GameData::ReadClubModeBuyPlayers();
    GameData::ReadClubModeStorePlayers();
    const int poolCount = std::clamp(GameData::ReadClubModeStorePlayerNumber(), 0, GameData::MaxListedPlayers);
    // A reference to the shared array, whose entries the loop overwrites. The pool has to be read
    // from the store again before it is saved or used as a list.
    auto& pool = GameData::Club_Mode_Store_Players_ID;
    const std::vector<int>& acquired = GameData::Club_Mode_Buy_Players;
    std::vector<Offer> candidates;
    for (int i = 0; i < poolCount; ++i) {
        const int e = random.Range(i, poolCount);
        const int id = pool[static_cast<std::size_t>(e)];
        if (std::find(acquired.begin(), acquired.end(), id) == acquired.end() && !record.Holds(id)) {
            // A pool id without a readable record cannot be offered (its read logs why).
            if (const std::optional<PlayerProperties> player = ReadTeamAndPlayerData::GetPlayerInitialData(id)) {
                candidates.push_back({id, player->grade});
            }
        }
        // Moves the undrawn entry i into the drawn place: with 7, 8, 9 and e = 2 at i = 0, 9 is
        // taken and 8, 7 remain in places 1 and 2.
        pool[static_cast<std::size_t>(e)] = pool[static_cast<std::size_t>(i)];
    }
    return candidates;
}

}  // namespace

CountryTeamProperties::CountryTeamProperties(const CountryTeamProperties& copy)
    : ID(copy.ID),
      name(copy.name),
      teamSquad(copy.teamSquad),
      teammatesNumber(copy.teammatesNumber),
      teammatesNumberHighest(copy.teammatesNumberHighest),
      teammatesStarting(copy.teammatesStarting),
      teammatesSubstitutes(copy.teammatesSubstitutes) {
    const int held = copy.otherTeammates ? static_cast<int>(copy.otherTeammates->size()) : 0;
    otherTeammatesNumber = std::clamp(copy.otherTeammatesNumber, 0, std::min(held, MaxOtherTeammates));
    // A copy has a vector even where the source had none.
    otherTeammates = std::vector<int>();
    if (held > 0) {
        otherTeammates->assign(copy.otherTeammates->begin(), copy.otherTeammates->begin() + otherTeammatesNumber);
    }
}

CountryTeamProperties& CountryTeamProperties::operator=(const CountryTeamProperties& copy) {
    // The temporary is an rvalue, so this calls the move assignment and does not recurse; the copy
    // constructor's trimming thus applies to assignments too.
    if (this != &copy) *this = CountryTeamProperties(copy);
    return *this;
}

int CountryTeamProperties::GetTeamCurrentStage() const {
    // The points are the user's stored total, whichever record this is called on. Two acquired
    // players of grade 3 give 2 * 25 = 50 points, which is stage 2.
    const int points = GameData::ReadClubBuyedPlayerGrades();
    if (points < 20) return 1;
    if (points < 60) return 2;
    if (points < 150) return 3;
    return 4;
}

void CountryTeamProperties::GetTeamCurrentShowingPlayer(int* playerID, int& PlayerNumber, int maxNumber) const {
    PlayerNumber = 0;
    engine::Random& random = engine::Random::Platform();
    random.Reseed(static_cast<int32_t>(static_cast<uint32_t>(engine::Clock::Ticks())));
    const int stage = GetTeamCurrentStage();
    std::vector<Offer> candidates = ShuffledCandidates(random, *this);

    std::vector<Offer> offers;
    // There are never more picks than candidates, so the list cannot run empty inside the loop; a
    // negative maxNumber gives no offers.
    const std::size_t picks = std::min(candidates.size(), static_cast<std::size_t>(std::max(maxNumber, 0)));
    while (offers.size() < picks) {
        const int wanted = TransferOfferGrade(random.Value(), stage);
        auto taken = std::find_if(candidates.begin(), candidates.end(), [&](const Offer& c) { return c.grade == wanted; });
        // Nobody of the wanted grade is left, so the last candidate is taken whatever his grade.
        if (taken == candidates.end()) taken = candidates.end() - 1;
        offers.push_back(*taken);
        *taken = candidates.back();
        candidates.pop_back();
    }
    // Highest grade first; offers of equal grade keep their draw order.
    std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.grade > b.grade; });
    for (const Offer& offer : offers) playerID[PlayerNumber++] = offer.id;
}

// Line-up and bench slots default to 0, so id 0 counts as held while such a slot is unfilled.
bool CountryTeamProperties::Holds(int playerID) const {
    const auto in = [playerID](const std::vector<int>& ids, std::size_t count) {
        const auto end = ids.begin() + static_cast<std::ptrdiff_t>(std::min(count, ids.size()));
        return std::find(ids.begin(), end, playerID) != end;
    };
    return in(teammatesStarting, teammatesStarting.size()) || in(teammatesSubstitutes, teammatesSubstitutes.size()) ||
           (otherTeammates && in(*otherTeammates, static_cast<std::size_t>(std::max(otherTeammatesNumber, 0))));
}

int CountryTeamProperties::OtherTeammatesLimit() const {
    const bool counted = teammatesNumberHighest >= 0 && teammatesNumberHighest <= MaxOtherTeammates;
    return counted ? teammatesNumberHighest : DefaultTeammatesNumberHighest;
}

int CountryTeamProperties::OtherTeammatesRoom() const {
    const int held = otherTeammates ? static_cast<int>(otherTeammates->size()) : 0;
    // With a limit of 30, a count of 28 and only 25 ids held, the room is 5.
    return std::max(0, OtherTeammatesLimit() - std::clamp(otherTeammatesNumber, 0, held));
}

bool CountryTeamProperties::AddOtherTeammate(int playerID) {
    if (Holds(playerID)) return true;
    if (OtherTeammatesRoom() == 0) return false;
    std::vector<int> others = otherTeammates.value_or(std::vector<int>{});
    // Ids beyond the count go first, otherwise the raised count would bring them back: 5 ids with
    // a count of 3 become 3, and the new player is the fourth.
    others.resize(std::min(others.size(), static_cast<std::size_t>(std::max(otherTeammatesNumber, 0))));
    others.push_back(playerID);
    otherTeammatesNumber = static_cast<int>(others.size());
    otherTeammates = std::move(others);
    return true;
}
