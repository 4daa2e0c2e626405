#pragma once
// One row of My Squad's bench: a substitute's name, own position code and rating at that code,
// his position-group tag and grade picture. Even rows hide their background (alternating rows);
// the marker shows while the row is dragged or targeted.

#include "game/ui/framework/TopToDownList.h"

class UI_MySquad_SubstuteList;
namespace engine {
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_Mysquad_SubstuteItem : public TopToDownListItem {
public:
    void UpdatePlayerInfo(int ID, const UI_MySquad_SubstuteList& list);
    // The show operation: the row and its children on, then its background by showBackground and
    // its marker hidden.
    void ShowRow() { ShowContent(); }
    void SetMarker(bool shown);

    // Set on the template.
    engine::ScreenTexture* guiPlayerColor = nullptr;
    engine::ScreenTexture* guiPlayerBlackBack = nullptr;
    engine::ScreenTexture* guiBKForInputJoystick = nullptr;
    engine::ScreenTexture* guiPlayerGrade = nullptr;
    engine::TextLabel* textPlayerStand = nullptr;
    engine::TextLabel* textPlayerName = nullptr;
    engine::TextLabel* textPlayerScore = nullptr;
    engine::Object* objectBackground = nullptr;
    engine::Object* objectButtonChoosed = nullptr;

    int score = 0;
    int ID = 0;
    bool showBackground = true;

protected:
    void ApplyLook() override;
};
