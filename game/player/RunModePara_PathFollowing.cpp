/*
 * Steps through a stored list of points by index, and an empty list answers every read with false.
 */
#include "game/player/RunModePara_PathFollowing.h"

#include <utility>

void RunModePara_PathFollowing::SetPath(std::vector<engine::Vector3> list) {
    pathList = std::move(list);
    currentNode = 0;
}

bool RunModePara_PathFollowing::GetCurrentNode(engine::Vector3& point) const {
    if (currentNode < 0 || currentNode >= static_cast<int>(pathList.size())) return false;
    point = pathList[static_cast<size_t>(currentNode)];
    return true;
}

void RunModePara_PathFollowing::SetNextNode() {
    // An empty path gives last = -1, so the index stays at 0.
    const int last = static_cast<int>(pathList.size()) - 1;
    if (currentNode < last) ++currentNode;
}
