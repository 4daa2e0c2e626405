#pragma once
// An axis-aligned rectangle on the pitch plane: left and right are x, bottom and top are z. The
// match builds the playing area and the penalty and goal areas from the pitch tables; the playing
// area's widened Inside is the ball-in-play test of the whole match.

#include "engine/core/Vector3.h"

class Region {
public:
    enum region_modifier { halfsize = 0, normal = 1 };

    // All edges 0.
    Region() = default;
    // The edges, centre and size; no id and no corner vectors.
    Region(float left, float right, float bottom, float top);
    // The same with an id and the corners (left, 0, bottom) and (right, 0, top).
    Region(float left, float right, float bottom, float top, int id);
    // The edges from two corners, which are kept as given (their y included).
    Region(const engine::Vector3& leftBottom, const engine::Vector3& rightTop);

    // Inside the rectangle widened by the ball-out margins (0.17 m across, 0.11 m along the pitch),
    // bounds included: the ball-in-play test, also the players' on-pitch check.
    bool Inside(const engine::Vector3& pos) const;
    // Strictly inside the rectangle (normal) or the rectangle shrunk on every side by a quarter of
    // its width and height (halfsize).
    bool Inside(const engine::Vector3& pos, region_modifier r) const;
    // A spot drawn inside the rectangle through the recording random source.
    engine::Vector3 GetRandomPosition() const;

    float Top() const { return m_dTop; }
    float Bottom() const { return m_dBottom; }
    float Left() const { return m_dLeft; }
    float Right() const { return m_dRight; }
    float Width() const { return m_dWidth; }
    float Height() const { return m_dHeight; }
    float Length() const;
    float Breadth() const;
    engine::Vector3 Center() const { return m_vCenter; }
    int ID() const { return m_iID; }

private:
    float m_dTop = 0.0f;
    float m_dLeft = 0.0f;
    float m_dRight = 0.0f;
    float m_dBottom = 0.0f;
    float m_dWidth = 0.0f;
    float m_dHeight = 0.0f;
    engine::Vector3 m_dLeftBottom;
    engine::Vector3 m_dRightTop;
    engine::Vector3 m_vCenter;
    int m_iID = -1;
};
