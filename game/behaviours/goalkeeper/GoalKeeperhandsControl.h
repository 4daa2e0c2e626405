#pragma once
// The penalty marker: a screen picture that shows, while the user's keeper faces a kick, the side
// he will dive to. It hides itself at its first frame; positions are in viewport units (x, y and
// drawing order).

#include "engine/core/Vector3.h"
#include "game/match/framework/SolenInstance.h"

enum class ShowWhichSide : int { Left = 0, Right = 1 };

class GoalKeeperhandsControl : public SolenInstance<GoalKeeperhandsControl> {
public:
    static constexpr engine::Vector3 leftSidePosition{0.34f, 0.61f, 2.0f};
    static constexpr engine::Vector3 rightSidePosition{0.54f, 0.61f, 2.0f};

    // Shows the marker with its children on that side.
    void SetGoalKeeperhands(ShowWhichSide side);
    // Hides it with its children.
    void SetGoalKeeperhandsInvisable();

protected:
    void OnFirstFrame() override;
};
