/*
 * Replaces the name in each stored player's initial record with one of four fixed names chosen by
 * id, leaving the other fields as read.
 */
#include "tests/game/ui/LongNames.h"

#include <array>

#include "engine/json/Json.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"

namespace longnames {

std::string NameOf(int id) {
    static constexpr std::array<const char*, 4> kNames = {"Wemmouw Mawdroumeist", "Mouwmew Wamdreimouwd",
                                                         "Drawmem Woumwemmaust", "Mawouwm Wemdromawest"};
    // Ids four apart share a name: 5 and 9 both get the second.
    return kNames[static_cast<size_t>(id) % kNames.size()];
}

void GiveEveryPlayerALongName() {
    for (int id = 0; id < GameData::ReadPlayersSumNumber(); ++id) {
        std::optional<PlayerProperties> player = ReadTeamAndPlayerData::GetPlayerInitialData(id);
        // An id with no record is passed over.
        if (!player) continue;
        player->name = NameOf(id);
        GameData::SavePlayersInitialData(id, engine::json::Write(*player));
    }
}

}  // namespace longnames
