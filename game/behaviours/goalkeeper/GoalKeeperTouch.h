#pragma once
// The end of a keeper's dive: whether his hands meet the ball and what they do with it (caught,
// pushed away, not touched), and his getting up. A save resolves by its technique: a pick-up needs
// a hand near the ball; a dive or a push over the bar must first reach it (his hands' range, then
// his skill against the ball's speed and the hand's distance), a dive then parrying more often the
// faster the ball. The penalty's wrong-way dive pushes a fast ball and holds a slow one. A ball
// caught outside the playing area is stopped instead; in the shoot-out nothing gives possession.
// The hand tests and the hand points are recorded, so that a replay repeats every outcome.

class GoalKeeper;

class GoalKeeperTouch {
public:
    // Between these ball speeds (m/s) a dive's touch parries by a draw, from 0.2 to 0.7.
    static constexpr float SurelyCaughtSpeed = 17.0f;
    static constexpr float SurelyParriedSpeed = 30.0f;
    // A pushed ball leaves at least this fast across the goal (m/s); a push over the bar rises at
    // 12 to 15 m/s.
    static constexpr float SidePushSpeed = 15.0f;
    static constexpr float LowestPushUp = 12.0f;
    static constexpr float HighestPushUp = 15.0f;

    enum class Dive : int { Save = 0, WrongWay = 1 };

    // A step of the dive from its clip's start: the touch at the clip's reach time (sooner once the
    // ball nears a goal line), getting up over the rest of the clip, then holding the ball and
    // running out with it, or going back to positioning; in the shoot-out a save ends with the
    // touch.
    static void StepTheDive(GoalKeeper& keeper, Dive dive);
    // The touch (pushBallType set; the ball pushed, stopped or held) and its event.
    static void ResolveSave(GoalKeeper& keeper);
    static void ResolvePenaltyDive(GoalKeeper& keeper);
    // The ball lies within `margin` of either goal line.
    static bool NearAGoalLine(float margin);
    // The parry chance of a dive's touch at that ball speed.
    static float ParryChance(float speed);
};
