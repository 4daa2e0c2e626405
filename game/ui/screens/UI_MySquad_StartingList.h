#pragma once
// My Squad's eleven slots on the pitch picture: shown for a formation, each slot moves to its
// place of that formation (relative to the list), takes the formation's position code and is
// filled with the player of that slot of the mode's current record; the formation's name
// picture shows above them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/SquadData.h"

class UI_MySquad_StartingItem;
namespace engine {
class ScreenTexture;
}

class UI_MySquad_StartingList : public engine::Component {
public:
    // Nothing for a negative formation; one outside the twelve is clamped, with a warning.
    void Show(int squadIndex, const CountryTeamProperties& record);
    void EnableButtons();
    void DisableButtons();
    // The grade picture of a grade, clamped to the table with a warning; null without one.
    engine::TexturePtr GradePicture(int grade) const;

    // Set on the template.
    std::vector<UI_MySquad_StartingItem*> UI_MySquadStartingList;
    std::vector<engine::TexturePtr> squadNameList;
    engine::ScreenTexture* guiCurrentSquadName = nullptr;
    std::vector<engine::TexturePtr> PlayerGrade;

    SquadData mySquadData;
};
