/*
 * Shows the marker by activating its owner object and moving it to one of two fixed positions, and
 * hides it by deactivating that object.
 */
#include "game/behaviours/goalkeeper/GoalKeeperhandsControl.h"

#include "engine/core/Object.h"

void GoalKeeperhandsControl::SetGoalKeeperhands(ShowWhichSide side) {
    Owner().SetActive(true);
    Owner().GetTransform().SetPosition(side == ShowWhichSide::Left ? leftSidePosition : rightSidePosition);
}

void GoalKeeperhandsControl::SetGoalKeeperhandsInvisable() { Owner().SetActive(false); }

void GoalKeeperhandsControl::OnFirstFrame() { SetGoalKeeperhandsInvisable(); }
