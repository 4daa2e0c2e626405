#pragma once
// Where each official starts and which way he faces: the top assistant at (-35, 0, -31) facing
// +x, the bottom assistant at (35, 0, 30) facing -x, the main referee on the centre spot.

#include "engine/core/Vector3.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/PlayerRole.h"

struct RefereeStartSpot {
    engine::Vector3 position;
    // Euler angles in degrees.
    engine::Vector3 rotation;

    static RefereeStartSpot Of(PlayerRole role) {
        switch (role) {
            case PlayerRole::top_referee:
                return {GameRegion::LeftTopRefereeStartPos, GameRegion::LeftTopRefereeStartRot};
            case PlayerRole::down_referee:
                return {GameRegion::RightDownRefereeStartPos, GameRegion::RightDownRefereeStartRot};
            default:
                return {GameRegion::MainRefereeStartPos, GameRegion::MainRefereeStartRot};
        }
    }
};
