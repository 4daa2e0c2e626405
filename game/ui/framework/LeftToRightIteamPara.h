#pragma once
// The layout record of a carousel: the item spacing and count, the purpose (club or country
// pictures), the camera that draws the items, the strip's ends and slide, and the shown index.

#include "engine/core/Vector3.h"
#include "game/ui/framework/ChooseClubOrConutry.h"
#include "game/ui/framework/SlideTypes.h"

namespace engine {
class Camera;
}

struct LeftToRightIteamPara {
    // x distance between neighbouring items, viewport units.
    float IteamSpacing = 0.0f;
    int ItemNumber = 0;
    ChooseClubOrConutry chooseWhitch = ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub;
    engine::Camera* renderCamera = nullptr;
    // x of the leftmost slot.
    engine::Vector2 StartPostion{};
    // Viewport units per second.
    float MoveSpeed = 0.0f;
    // Where the shown item stops, and the strip's ends.
    float ShowXPos = 0.0f;
    float MinX = 0.0f;
    float MaxX = 0.0f;
    int currentShowNumber = 0;
    MoveState currentMoveState = MoveState::Move_Stop;
};
