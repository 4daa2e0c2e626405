#pragma once
// My Squad's comparison panel, shown while a dragged player is over a target: both names and the
// six attributes of each (speed, shoot, pass, defend, power, GK), base plus the mode's training
// gains as the ratings count them. It stands away from the target: by a bench target at
// Substatutes, else by the target slot's screen position against XSpace and YSpace.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class TextLabel;
}

class UI_MySquad_ShowPlayerVS : public engine::Component {
public:
    void Show(int Player1ID, int Player2ID, bool isShowingSubList, engine::Vector3 postion);
    void Hide();
    // Where the panel goes for a target.
    engine::Vector3 PlaceFor(bool isShowingSubList, engine::Vector3 postion) const;

    // Set on the template.
    engine::TextLabel* Player1Name = nullptr;
    engine::TextLabel* Player2Name = nullptr;
    std::vector<engine::TextLabel*> Player1Capacity;
    std::vector<engine::TextLabel*> Player2Capacity;

    engine::Vector3 LeftTop{-0.17f, -0.06f, 0.0f};
    engine::Vector3 LeftDown{-0.17f, -0.57f, 0.0f};
    engine::Vector3 RightTop{0.15f, -0.06f, 0.0f};
    engine::Vector3 RightDown{0.15f, -0.57f, 0.0f};
    engine::Vector3 Substatutes{0.1f, -0.39f, 0.0f};
    float XSpace = 0.32f;
    float YSpace = 0.5f;
};
