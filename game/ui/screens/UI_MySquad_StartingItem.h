#pragma once
// One of the eleven slots of My Squad's pitch: the player in it with his rating for the slot's
// position code, his name and his own code, on the grade picture of his base record. The marker
// shows while the slot is dragged or targeted.

#include <string>

#include "engine/core/Component.h"

class MyButton;
class UI_MySquad_StartingList;
namespace engine {
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_MySquad_StartingItem : public engine::Component {
public:
    // Fills the slot with the player and his rating for SquadStand.
    void UpdatePlayerInfo(int ID, const UI_MySquad_StartingList& list);
    // The slot and its children on again, its marker hidden: the resting look.
    void ShowResting();
    void SetMarker(bool shown);

    // Set on the template.
    MyButton* bt_Choose = nullptr;
    engine::TextLabel* textScore = nullptr;
    engine::TextLabel* textName = nullptr;
    engine::TextLabel* textStand = nullptr;
    engine::Object* objectChoosed = nullptr;
    engine::ScreenTexture* background = nullptr;

    int PlayerID = 0;
    std::string SquadStand;
};
