/*
 * Computes how far a list can scroll and fills the record for single-column lists.
 */
#include "game/ui/framework/TopToDownIteamPara.h"

#include <algorithm>

// Start 0.9, spacing -0.2 and 10 lines give -0.9 + 1.8 = 0.9; 3 lines give -0.5, raised to 0.0001.
float TopToDownIteamPara::UpperLimit(engine::Vector2 start, float ySpacing, int lines) {
    constexpr float kShortList = 0.0001f;
    return std::max(-start.y - ySpacing * static_cast<float>(lines - 1), kShortList);
}

// Fields not named keep their defaults, such as MinY 0.
TopToDownIteamPara TopToDownIteamPara::Column(engine::Rect viewport, int rows, engine::Camera* camera, engine::Vector2 start,
                                              float ySpacing, float moveSpeed) {
    return {
        .camNormalizedViewPortRect = viewport,
        .ItemNumber = rows,
        .renderCamera = camera,
        .YSpacing = ySpacing,
        .StartPostion = start,
        .MoveSpeed = moveSpeed,
        .MaxY = UpperLimit(start, ySpacing, rows),
    };
}
