#pragma once
// STAND-IN until the open-play behaviours exist (dribbling, passing, shooting, receiving, chasing,
// winning the ball and the side's marking): without it nobody would play the ball after a restart.
//
// In open play the outfield member of a side the computer drives who is nearest the ball runs to
// it; in reach he kicks it once, and his side takes possession. Within 30 m of the opponents' goal
// he shoots along the ground at a point drawn across its mouth, a little wider than the posts, so
// that some shots miss; elsewhere he plays it at his pass speed toward a point drawn 10 to 30 m
// ahead, anywhere across the pitch, so that some passes go out. While the clock waits for the
// whistle he plays it into his own half instead, and once the side in possession holds it in its
// own half nobody touches it, so that the period can end. A member who stops being the nearest,
// and every chaser once play stops, stands. Every draw goes through MyRange.

#include "engine/core/Vector3.h"

class SoccerTeam;

class OpenPlayStandIn {
public:
    static constexpr float ShootingRange = 30.0f;
    // How far beyond each post the aim of a shot may fall (m).
    static constexpr float WideOfThePost = 1.5f;
    static constexpr float ShortestPass = 10.0f;
    static constexpr float LongestPass = 30.0f;
    // A kick into the side's own half lands this deep, halfway to the pitch's long axis (m).
    static constexpr float OwnHalfDepth = 10.0f;

    // One logic step of the side in open play; nothing for a side the user plays.
    static void Step(SoccerTeam& team);
    // The kick from `from` that rolls the ball into the side's own half.
    static engine::Vector3 IntoOwnHalf(const SoccerTeam& team, const engine::Vector3& from);
};
