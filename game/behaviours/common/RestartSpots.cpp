/*
 * Picks the ball spot and the taker's starting spot for corners and goal kicks from the region
 * table. The caller gives the taking side's region and, for corners, the foot; the side where the
 * ball went out is read from the match. Nothing is stored, so the same input gives the same pair.
 */
#include "game/behaviours/common/RestartSpots.h"

#include "game/match/ball/SoccerBallData.h"
#include "game/match/tables/GameRegion.h"

namespace RestartSpots {

namespace {

using R = GameRegion;

}  // namespace

// A ball out at exactly x = 0 counts as the lower side.
bool OutAtTop(const MatchState& match) { return match.ball.m_vOutPos.x < 0.0f; }

Spots Corner(bool rightRegion, bool leftFoot, const MatchState& match) {
    const bool top = OutAtTop(match);
    if (rightRegion) {
        // A right-region side attacks the left end, hence the Left entries: out at x = -20 with a
        // right-footed taker gives cornerServeBallPosLeftTop and
        // cornerServeRPlayerLeftTop_StartPos.
        return {top ? R::cornerServeBallPosLeftTop : R::cornerServeBallPosLeftDown,
                leftFoot ? (top ? R::cornerServeLPlayerLeftTop_StartPos : R::cornerServeLPlayerLeftDown_StartPos)
                         : (top ? R::cornerServeRPlayerLeftTop_StartPos : R::cornerServeRPlayerLeftDown_StartPos)};
    }
    return {top ? R::cornerServeBallPosRightTop : R::cornerServeBallPosRightDown,
            leftFoot ? (top ? R::cornerServeLPlayerRightTop_StartPos : R::cornerServeLPlayerRightDown_StartPos)
                     : (top ? R::cornerServeRPlayerRightTop_StartPos : R::cornerServeRPlayerRightDown_StartPos)};
}

Spots GoalKick(bool rightRegion, const MatchState& match) {
    const bool top = OutAtTop(match);
    if (rightRegion) {
        // Goal kicks are taken at the side's own end, so the region and the table names agree
        // here, unlike in Corner.
        return {top ? R::goalServeBallPosRightTop : R::goalServeBallPosRightDown,
                top ? R::goalServePlayerRightTop_StartPos : R::goalServePlayerRightDown_StartPos};
    }
    return {top ? R::goalServeBallPosLeftTop : R::goalServeBallPosLeftDown,
            top ? R::goalServePlayerLeftTop_StartPos : R::goalServePlayerLeftDown_StartPos};
}

}  // namespace RestartSpots
