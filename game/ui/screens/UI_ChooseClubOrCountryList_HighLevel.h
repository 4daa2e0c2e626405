#pragma once
// The high club and country chooser's carousel: the five-slot slider (ChangeThreeGUITexture)
// over the 32 flags, and below it the shown team's two kits on the kit switcher
// (ChangeTextureGraduateDisapear). Its 96 pictures are loaded when it is shown; it starts at the
// class-wide CurrentShowNumber (corrected into 0 to 31). A step changes the name and the kits at
// once; the slider and the switcher move by themselves.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "game/ui/framework/LeftToRightIteamPara.h"

namespace engine {
class TextLabel;
}
class ChangeTextureGraduateDisapear;
class ChangeThreeGUITexture;

class UI_ChooseClubOrCountryList_HighLevel : public engine::Component {
public:
    static constexpr int kTeams = 32;

    static inline int CurrentShowNumber = 0;

    void Show(const LeftToRightIteamPara& para);
    // Shows the next team.
    void MoveLeft();
    // Shows the previous team.
    void MoveRight();
    void SetCurrentInfo();
    // The kits of team `index` on the switcher, which keeps the side in front.
    void ShowCurrentClothes(int index);
    void ChangeCurrentShowingClothes();
    void EnableButtons() {}
    void DisableButtons() {}

    LeftToRightIteamPara listItemPara;
    std::vector<engine::TexturePtr> Clothes1 = std::vector<engine::TexturePtr>(kTeams);
    std::vector<engine::TexturePtr> Clothes2 = std::vector<engine::TexturePtr>(kTeams);
    // Set on the template.
    ChangeThreeGUITexture* guiChangeThreeGUITexture = nullptr;
    engine::TextLabel* textCountryOrClubName = nullptr;
    ChangeTextureGraduateDisapear* teamClothes = nullptr;
};
