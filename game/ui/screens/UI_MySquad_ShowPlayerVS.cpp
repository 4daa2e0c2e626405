/*
 * Fills and places the panel that compares two players. Show turns the panel on, writes both
 * players through the one ShowPlayer helper and moves the panel to the spot PlaceFor picks. No
 * player is kept between calls, so a new target needs a full new Show.
 */
#include "game/ui/screens/UI_MySquad_ShowPlayerVS.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/player/PlayerPropertyGains.h"
#include "game/ui/framework/UIScreen.h"

namespace {

void ShowPlayer(int playerID, engine::TextLabel* name, const std::vector<engine::TextLabel*>& capacity) {
    const std::optional<PlayerProperties> base = ReadTeamAndPlayerData::GetPlayerInitialData(playerID);
    ScreenPattern::Write(name, base ? base->name.value_or(std::string()) : std::string());
    const PlayerProperties b = base.value_or(PlayerProperties{});
    const PlayerAddProperties g = PlayerPropertyGains::TrainingGains(playerID);
    const std::array<int, 6> values = {b.speed + g.speed, b.shoot + g.shoot, b.pass + g.pass,
                                       b.defend + g.defend, b.power + g.power, b.GK + g.GK};
    // The shorter of the label list and the six values ends the loop, so a seventh label would
    // keep its old text. Without a base record the labels are blanked, as gains alone would
    // mislead.
    for (size_t i = 0; i < capacity.size() && i < values.size(); ++i)
        ScreenPattern::Write(capacity[i], base ? std::to_string(values[i]) : std::string());
}

}  // namespace

void UI_MySquad_ShowPlayerVS::Show(int Player1ID, int Player2ID, bool isShowingSubList, engine::Vector3 postion) {
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    ShowPlayer(Player1ID, Player1Name, Player1Capacity);
    ShowPlayer(Player2ID, Player2Name, Player2Capacity);
    GetTransform().SetLocalPosition(PlaceFor(isShowingSubList, postion));
}

void UI_MySquad_ShowPlayerVS::Hide() { ScreenPattern::SetActiveWithChildren(Owner(), false); }

engine::Vector3 UI_MySquad_ShowPlayerVS::PlaceFor(bool isShowingSubList, engine::Vector3 postion) const {
    if (isShowingSubList) return Substatutes;
    // The comparisons are strict: with the default limits (0.4, 0.6) gives LeftDown, while exactly
    // (0.32, 0.5) gives RightTop.
    if (postion.x > XSpace) return postion.y > YSpace ? LeftDown : LeftTop;
    return postion.y > YSpace ? RightDown : RightTop;
}
