#pragma once
// One offered player of the transfer market: his name, position code, rating, position-group tag
// and grade background, and his price, laid out by how he can be paid: coins alone or points
// alone in the middle, coins on the left with points on the right for a player paid in coins
// when the balance suffices and else in points. The chosen row draws its labels black and shows
// its chosen mark; odd rows show the grey background.

#include "game/ui/club/TwoLookLabel.h"
#include "game/ui/framework/TopToDownList.h"

namespace engine {
class Object;
class ScreenTexture;
}  // namespace engine

// A price group: its object and its two labels.
struct PriceGroup : TwoLookLabel {
    engine::Object* object = nullptr;
};

class UI_Transfers_PlayersItem : public TopToDownListItem {
public:
    // Activates the row with its content and draws it chosen or not.
    void ShowItem(bool chosen);

    int money = 0;
    int points = 0;
    int buyType = 0;
    int score = 0;
    int ID = 0;
    int grade = 0;
    bool choosed = false;
    bool showBackground = false;

    // Set on the template.
    engine::ScreenTexture* guiPlayerColor = nullptr;
    engine::ScreenTexture* guiPlayerGradeBack = nullptr;
    engine::Object* guiPLayerGrayBack = nullptr;
    engine::ScreenTexture* backgroundForIJC = nullptr;
    TwoLookLabel textPlayerStand, textPlayerName, textPlayerScore;
    engine::Object* objectButtonChoosed = nullptr;
    PriceGroup objectLeftMoney, objectRightPoint, objectMiddleMoney, objectMiddlePoint;

protected:
    void ApplyLook() override { ShowItem(choosed); }
};
