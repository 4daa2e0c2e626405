#pragma once
// One round of the fixture grid: the round's number, the two clubs with their flags (the home
// side first) and the score once the round is played, else "-" for both sides.

#include "game/ui/framework/TopToDownList.h"

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_FixtureItem : public TopToDownListItem {
public:
    // Round `round` (1 to 31) of the loaded season; `played` rounds of it are played.
    void SetRound(int round, int played);

    // Set on the template.
    engine::TextLabel* guiRoundNumber = nullptr;
    engine::TextLabel* guiTextName1 = nullptr;
    engine::ScreenTexture* guiTeamFlag1 = nullptr;
    engine::TextLabel* guiTextName2 = nullptr;
    engine::ScreenTexture* guiTeamFlag2 = nullptr;
    engine::TextLabel* guiTextScore1 = nullptr;
    engine::TextLabel* guiTextScore2 = nullptr;
};
