#pragma once
// The layout record of a vertical scrolling list: the list camera's viewport, the rows' count and
// steps, the drag gain and the two resting limits with the allowances beyond them in which a drag
// may still start a step. Positions and steps are in the list camera's viewport units.

#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"
#include "game/ui/framework/ChooseClubOrConutry.h"

namespace engine {
class Camera;
}

struct TopToDownIteamPara {
    engine::Rect camNormalizedViewPortRect{};
    int ItemNumber = 0;
    // Cells per line of a grid.
    int XItemNumber = 0;
    ChooseClubOrConutry chooseWhitch = ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub;
    engine::Camera* renderCamera = nullptr;
    float XSpacing = 0.0f;
    float YSpacing = 0.0f;
    engine::Vector2 StartPostion{};
    float MoveSpeed = 0.0f;
    float MinY = 0.0f;
    float MaxY = 0.0f;
    // How far above MaxY (positive) and below MinY (negative) a drag may still start a step; most
    // lists allow 0.2.
    float MoveMaxYOffset = 0.2f;
    float MoveMinYOffset = -0.2f;

    // The upper limit of a list of `lines` lines: raised until its last line's anchor reaches the
    // viewport's bottom edge, 0.0001 for a list whose lines all fit.
    static float UpperLimit(engine::Vector2 start, float ySpacing, int lines);
    // A single column of `rows` rows whose upper limit follows their count.
    static TopToDownIteamPara Column(engine::Rect viewport, int rows, engine::Camera* camera, engine::Vector2 start,
                                     float ySpacing, float moveSpeed);
};

// Which limit a released list returns to.
enum class MoveTopDownState : int { Move_Top = 0, Move_Down = 1 };
