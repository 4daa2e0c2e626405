#pragma once
// The grid path search of a side's ball carrier, aimed at the centre of the goal the side attacks,
// a copyable value (a replay snapshot keeps a copy of its own). For now it only keeps its aim: the
// force grid and the search come with the side's path planning, and until then the side plans no
// route.

#include <vector>

#include "engine/core/Vector3.h"

class ForcesFigureAssist {
public:
    // Aims the search at the target.
    void CalculateH(const engine::Vector3& target) { targetPosition = target; }

    engine::Vector3 targetPosition;
    // The points the carrier follows when no way is found, and the last way found.
    std::vector<engine::Vector3> targetPositionList;
    std::vector<engine::Vector3> BestWayPosition;
};
