#pragma once
// The line-up card shown before the kick-off: flag, team name, formation name, the eleven
// starters and the seven substitutes with their shirt numbers. The walk-on sets which side the
// next show presents: the user's team as edited on My Squad, or the opponent's initial line-up.
// Shirt numbers belong to the squad place, not to the player, as on the players' backs.

#include <array>
#include <optional>
#include <string>

#include "game/data/CountryTeamProperties.h"
#include "game/ui/framework/ShowWhichTeam.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_GameStart : public UIScreenPattern<UI_GameStart> {
public:
    static constexpr int StartingCount = CountryTeamProperties::StartingCount;
    static constexpr int SubstituteCount = CountryTeamProperties::SubstituteCount;

    static inline ShowWhichTeam showWhichTeam = ShowWhichTeam::ShowMyTeam;

    // Formation names by formation index.
    static const std::array<std::string, 12> TeamSquad;

    // The team record the card shows for the side and the game mode; none when it is not stored.
    static std::optional<CountryTeamProperties> TeamToShow(ShowWhichTeam side);

    // Set in the template.
    engine::ScreenTexture* guiTeamFlag = nullptr;
    engine::TextLabel* textTeamSquad = nullptr;
    engine::TextLabel* textTeamName = nullptr;
    std::array<engine::TextLabel*, StartingCount> textStartingName{};
    std::array<engine::TextLabel*, StartingCount> textStartingNumber{};
    std::array<engine::TextLabel*, SubstituteCount> textSubstituteName{};
    std::array<engine::TextLabel*, SubstituteCount> textSubstituteNumber{};

protected:
    void OnShow(const UIShowArguments&) override;
};
