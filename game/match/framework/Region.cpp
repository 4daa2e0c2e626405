/*
 * Builds rectangles on the pitch plane and answers containment, random-spot and size questions
 * about them. The four-edge constructor derives size and centre, and the other two delegate to it
 * before adding corners or an id. Width and height are absolute differences, but the containment
 * tests compare with the edges as given, so they need left below right and bottom below top.
 */
#include "game/match/framework/Region.h"

#include <cmath>

#include "game/match/framework/MathCal.h"
#include "game/match/framework/MyRange.h"
#include "game/match/tables/GameRegion.h"

Region::Region(float left, float right, float bottom, float top)
    : m_dTop(top),
      m_dLeft(left),
      m_dRight(right),
      m_dBottom(bottom),
      m_dWidth(std::fabs(right - left)),
      m_dHeight(std::fabs(top - bottom)),
      m_vCenter((left + right) * 0.5f, 0.0f, (bottom + top) * 0.5f) {}

Region::Region(float left, float right, float bottom, float top, int id) : Region(left, right, bottom, top) {
    m_dLeftBottom = {left, 0.0f, bottom};
    m_dRightTop = {right, 0.0f, top};
    m_iID = id;
}

Region::Region(const engine::Vector3& leftBottom, const engine::Vector3& rightTop)
    : Region(leftBottom.x, rightTop.x, leftBottom.z, rightTop.z) {
    m_dLeftBottom = leftBottom;
    m_dRightTop = rightTop;
}

bool Region::Inside(const engine::Vector3& pos) const {
    return pos.x >= m_dLeft - GameRegion::ballOutXDis && pos.x <= m_dRight + GameRegion::ballOutXDis &&
           pos.z >= m_dBottom - GameRegion::ballOutZDis && pos.z <= m_dTop + GameRegion::ballOutZDis;
}

bool Region::Inside(const engine::Vector3& pos, region_modifier r) const {
    if (r == normal) return pos.x > m_dLeft && pos.x < m_dRight && pos.z > m_dBottom && pos.z < m_dTop;
    // A quarter off each side keeps the middle half: with left 0 and right 40 the margin is 10, so
    // x must lie strictly between 10 and 30.
    const float marginX = m_dWidth * 0.25f;
    const float marginZ = m_dHeight * 0.25f;
    return pos.x > m_dLeft + marginX && pos.x < m_dRight - marginX && pos.z > m_dBottom + marginZ &&
           pos.z < m_dTop - marginZ;
}

engine::Vector3 Region::GetRandomPosition() const {
    // x is drawn before z, and each takes its own entry in the recorded floats; swapping the two
    // draws would exchange their values in a replay.
    const float x = MyRange::GetRandomFloat(MyRange::TickSeed(), m_dLeft, m_dRight);
    const float z = MyRange::GetRandomFloat(MyRange::TickSeed(), m_dTop, m_dBottom);
    return {x, 0.0f, z};
}

float Region::Length() const { return MathCal::max(m_dWidth, m_dHeight); }

float Region::Breadth() const { return MathCal::min(m_dWidth, m_dHeight); }
