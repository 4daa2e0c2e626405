#pragma once
// A planned route of points followed node by node: the side's dribble route for its ball carrier.

#include <vector>

#include "engine/core/Vector3.h"

class RunModePara_PathFollowing {
public:
    // Takes the list as the path and starts again at its first node.
    void SetPath(std::vector<engine::Vector3> list);
    // The current node's point; false, leaving `point` alone, when the index lies outside the path.
    bool GetCurrentNode(engine::Vector3& point) const;
    // Moves on to the next node, holding at the last one.
    void SetNextNode();

    std::vector<engine::Vector3> pathList;
    int currentNode = 0;
};
