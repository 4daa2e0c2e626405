/*
 * Fixes a goal's box when it is built and tests ball positions against it.
 */
#include "game/match/framework/Goal.h"

// The centre lies halfway between the corners in x and y but takes its z from the goal line, not
// from the middle of the box.
Goal::Goal(const engine::Vector3& leftBottom, const engine::Vector3& rightTop, const engine::Vector3& facing,
           float _FacingZpos)
    : m_vLeftBottomPost(leftBottom),
      m_vRightTopPost(rightTop),
      m_dFacingZpos(_FacingZpos),
      m_vFacing(facing),
      m_vCenter((leftBottom.x + rightTop.x) * 0.5f, (leftBottom.y + rightTop.y) * 0.5f, _FacingZpos) {}

bool Goal::Scored(const engine::Vector3& currentBallPos) const {
    return currentBallPos.x >= m_vLeftBottomPost.x && currentBallPos.x <= m_vRightTopPost.x &&
           currentBallPos.z >= m_vLeftBottomPost.z && currentBallPos.z <= m_vRightTopPost.z &&
           currentBallPos.y <= m_vRightTopPost.y;
}
