#pragma once
// Reading a penalty swipe: the trail of screen points (pixels, y up) with their sampling times
// becomes the aim in the goal mouth and the curl. The side comes from the chord's direction, the
// height from its speed in inches per second, the curl from the trail's bend.

#include <vector>

#include "engine/core/Vector3.h"
#include "game/match/ball/MagenvlisiType.h"

namespace PenaltySwipe {

// The penalty spots and goal lines by the side the serve team attacks.
constexpr float SpotZ = 41.5f;
constexpr float SpotHeight = 0.1f;
constexpr float GoalLineZ = 52.55745f;
// Aimed heights (metres) and the speed of swipe (inches per second) from which a shot goes over.
constexpr float CentreHeight = 1.2203735f;
constexpr float LowestHeight = 0.1f;
constexpr float HighestHeight = 2.240747f;
constexpr float OverTheBarLow = 2.69f;
constexpr float OverTheBarHigh = 2.8f;
constexpr float TooFastSpeed = 8.0f;
// The shortest chord (inches) that aims.
constexpr float ShortestChord = 0.1f;

struct Reading {
    // The aim on the goal line.
    engine::Vector3 aim;
    // The chord was long enough to aim: the ball goes back to the spot and curls.
    bool aimed = false;
    // The shot is too fast and goes over the bar: its height is drawn.
    bool overTheBar = false;
    float curl = 0.0f;
    MagenvlisiType curlSide = MagenvlisiType::MT_right;
};

// The spot and goal line z for a serve team attacking +z (`towardPlusZ`) or -z.
engine::Vector3 Spot(bool towardPlusZ);
// Reads a trail (points oldest first, times in step with them; the times may be missing).
Reading Read(const std::vector<engine::Vector2>& points, const std::vector<float>& times, bool towardPlusZ);

}  // namespace PenaltySwipe
