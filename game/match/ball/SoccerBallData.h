#pragma once
// The ball's changing state, a copyable value. Its logic positions are the match's (MatchState),
// so that the whole match reads them without a ball at hand.

#include "engine/core/Vector3.h"
#include "game/match/ball/MagenvlisiType.h"

class SoccerBallData {
public:
    // At each logic step the body's velocity with y 0; after a kick the kick velocity; while a
    // curve is on, its unit vector (y 0) from each physics step.
    engine::Vector3 m_vVelocity;
    int horizontal = 0;
    int vertical = 0;
    MagenvlisiType currentMaType = MagenvlisiType::MT_null;

};
