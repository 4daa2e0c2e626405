#pragma once
// The box behind one goal mouth, from the goal line back into the net: its two corners (the lower
// one at ground level, the upper one at crossbar height), the direction it faces (into the pitch),
// the z of its goal line and the centre of the mouth on that line.

#include "engine/core/Vector3.h"

class Goal {
public:
    Goal(const engine::Vector3& leftBottom, const engine::Vector3& rightTop, const engine::Vector3& facing,
         float _FacingZpos);

    // Whether the ball is in the box: between the posts, between the goal line and the back of the
    // net and not above the crossbar, bounds included. There is no lower bound on the height.
    bool Scored(const engine::Vector3& currentBallPos) const;

    float GoalFaceZPos() const { return m_dFacingZpos; }
    engine::Vector3 Center() const { return m_vCenter; }
    engine::Vector3 Facing() const { return m_vFacing; }
    engine::Vector3 LeftPost() const { return m_vLeftBottomPost; }
    engine::Vector3 RightPost() const { return m_vRightTopPost; }
    // Not counted here: the score lives with the score controller.
    int NumGoalsScored() const { return m_iNumGoalsScored; }
    void ResetGoalsScored() { m_iNumGoalsScored = 0; }

private:
    engine::Vector3 m_vLeftBottomPost;
    engine::Vector3 m_vRightTopPost;
    float m_dFacingZpos;
    engine::Vector3 m_vFacing;
    engine::Vector3 m_vCenter;
    int m_iNumGoalsScored = 0;
};
