#pragma once
// One squad row of the Training screen: the player's position code, name, rating and price with
// his position-group tag and grade badge. The chosen row draws its labels black and shows its
// highlight; odd rows show the band.

#include "game/ui/club/TwoLookLabel.h"
#include "game/ui/framework/TopToDownList.h"

namespace engine {
class Object;
class ScreenTexture;
}  // namespace engine

class UI_Training_PlayerItem : public TopToDownListItem {
public:
    // Activates the row with its content and draws it chosen or not.
    void ShowItem(bool chosen);

    int score = 0;
    int money = 0;
    int ID = 0;
    bool choosed = false;
    bool showBackground = false;

    // Set on the template.
    engine::ScreenTexture* guiPlayerColor = nullptr;
    engine::ScreenTexture* guiPlayerGrade = nullptr;
    engine::ScreenTexture* guiPlayerBlackForIJC = nullptr;
    TwoLookLabel textPlayerStand, textPlayerName, textPlayerScore, textPlayerMoney;
    engine::Object* objectBackground = nullptr;
    engine::Object* objectButtonChoosed = nullptr;

protected:
    void ApplyLook() override { ShowItem(choosed); }
};
