/*
 * Saves five position and region values along with a copy of the ball state: Snapshot puts them in
 * the copy's _NotStatic fields, and ResumeStateAndStaticData, called on that copy, writes them
 * back.
 */
#include "game/match/ball/SoccerBallData.h"

SoccerBallData SoccerBallData::Snapshot() const {
    SoccerBallData copy(*this);
    copy.m_vOldPos_NotStatic = m_vOldPos;
    copy.m_vPosition_NotStatic = m_vPosition;
    copy.m_vOutPos_NotStatic = m_vOutPos;
    copy.m_vNotOutPos_NotStatic = m_vNotOutPos;
    copy.ballRegion_NotStatic = ballRegion;
    return copy;
}

// Other state, such as m_vVelocity, is not restored here; the caller has to assign it.
void SoccerBallData::ResumeStateAndStaticData() const {
    m_vOldPos = m_vOldPos_NotStatic;
    m_vPosition = m_vPosition_NotStatic;
    m_vOutPos = m_vOutPos_NotStatic;
    m_vNotOutPos = m_vNotOutPos_NotStatic;
    ballRegion = ballRegion_NotStatic;
}
