#pragma once
// The ball's changing state, a copyable value. The logic positions are class-wide so that the
// whole match reads them without a ball at hand; a snapshot mirrors them into the _NotStatic
// fields and ResumeStateAndStaticData writes them back.

#include "engine/core/Vector3.h"
#include "game/match/ball/MagenvlisiType.h"

class SoccerBallData {
public:
    // A copy for a replay snapshot: this record with the class-wide values as they stand now.
    SoccerBallData Snapshot() const;
    // Puts the class-wide values kept in a snapshot back.
    void ResumeStateAndStaticData() const;

    // At each logic step the body's velocity with y 0; after a kick the kick velocity; while a
    // curve is on, its unit vector (y 0) from each physics step.
    engine::Vector3 m_vVelocity;
    int horizontal = 0;
    int vertical = 0;
    MagenvlisiType currentMaType = MagenvlisiType::MT_null;

    // The logic position one logic step (or one SetPosition) earlier.
    static inline engine::Vector3 m_vOldPos;
    // The ball's logic position, read everywhere as SoccerBall::Pos.
    static inline engine::Vector3 m_vPosition;
    // Where the ball was judged out of play, and the last position in play before that.
    static inline engine::Vector3 m_vOutPos;
    static inline engine::Vector3 m_vNotOutPos;
    // The third of the pitch the ball is in: 1 at the left end, 2 in the middle, 3 at the right end.
    static inline int ballRegion = 2;

    engine::Vector3 m_vOldPos_NotStatic;
    engine::Vector3 m_vPosition_NotStatic;
    engine::Vector3 m_vOutPos_NotStatic;
    engine::Vector3 m_vNotOutPos_NotStatic;
    int ballRegion_NotStatic = 2;
};
