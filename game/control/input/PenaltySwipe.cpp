/*
 * Turns a finger trail into a penalty aim and curl. Read rejects trails with fewer than two points
 * or too short a chord, leaving the default aim at the centre of the goal. Otherwise the chord
 * gives the side, its farthest point the bend and the last time the speed. The helpers work in
 * pixels; lengths become inches before they meet the thresholds.
 */
#include "game/control/input/PenaltySwipe.h"

#include <algorithm>
#include <cmath>

#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/VectorCal.h"

namespace PenaltySwipe {

namespace {

using engine::Vector2;
using engine::Vector3;

// The aim moves out to 0.8 m beyond a post at this angle of swipe and back in beyond it.
constexpr float kKneeDegrees = 50.0f;
constexpr float kSinKnee = 0.76604444f;
constexpr float kBeyondKnee = 130.0f;
constexpr float kWidestAim = 3.68694f + 0.8f;
constexpr float kCurlPerInch = 4000.0f;
constexpr float kHeightPerSpeed = 0.125f;
constexpr float kRadToDeg = 57.29578f;

// A downward swipe is mirrored to the upward one on the same side, 120 degrees becoming 60, so the
// result stays within 90 either way.
float SideAngle(Vector2 chord, bool towardPlusZ) {
    float a = VectorCal::GetTheAngleWithVector2Negative({0.0f, 100.0f}, chord);
    if (a < -90.0f) a = -180.0f - a;
    if (a > 90.0f) a = 180.0f - a;
    // Seen from behind a taker shooting toward -z the screen's sides are the pitch's other way.
    return towardPlusZ ? a : -a;
}

// Both branches give a share of 1 at 50 degrees, so the aim has no jump there. At 30 degrees the
// share is 0.5 / 0.766 = 0.653, about 2.93 m from the centre; at 90 it is 90 / 130 = 0.692, about
// 3.11 m.
float AimX(float a) {
    const float size = std::fabs(a);
    const float share = size < kKneeDegrees ? std::sin(size / kRadToDeg) / kSinKnee : (180.0f - size) / kBeyondKnee;
    return a < 0.0f ? -kWidestAim * share : kWidestAim * share;
}

// Measures to the endless line through a and b, which must differ or the division is by zero;
// Read's chord check ensures that.
float DistanceToLine(Vector2 p, Vector2 a, Vector2 b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::fabs(dy * p.x - dx * p.y + b.x * a.y - b.y * a.x) / std::sqrt(dx * dx + dy * dy);
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

Vector3 Spot(bool towardPlusZ) { return {0.0f, SpotHeight, towardPlusZ ? SpotZ : -SpotZ}; }

Reading Read(const std::vector<Vector2>& points, const std::vector<float>& times, bool towardPlusZ) {
    const float goalZ = towardPlusZ ? GoalLineZ : -GoalLineZ;
    Reading reading;
    reading.aim = {0.0f, CentreHeight, goalZ};
    if (points.size() < 2) return reading;
    const Vector2 first = points.front();
    const Vector2 last = points.back();
    const Vector2 chord{last.x - first.x, last.y - first.y};
    const float chordInches = GlobalDefine::GetActualLength(Length(chord));
    if (chordInches < ShortestChord) return reading;
    reading.aimed = true;
    reading.aim.x = AimX(SideAngle(chord, towardPlusZ));

    Vector2 farthest = first;
    float bend = 0.0f;
    for (const Vector2& p : points) {
        const float distance = DistanceToLine(p, first, last);
        if (distance > bend) {
            bend = distance;
            farthest = p;
        }
    }
    // The sign tells which side of the chord the farthest point lies on: for a chord from (0, 0)
    // to (0, 10), a point at x = 2 gives 20, so right. A trail with no bend keeps the first point,
    // with zero curl.
    const float side = (first.y * last.x - first.x * last.y) + (last.y - first.y) * farthest.x + (first.x - last.x) * farthest.y;
    reading.curl = GlobalDefine::GetActualLength(bend) * kCurlPerInch;
    reading.curlSide = side >= 0.0f ? MagenvlisiType::MT_right : MagenvlisiType::MT_left;

    // A trail without a usable time is read as too fast rather than divided by zero.
    const float duration = times.empty() ? 0.0f : times.back();
    // The last time counts as the whole duration, so times must run from the start of the swipe.
    const float speed = duration > 0.0f ? chordInches / duration : TooFastSpeed;
    if (speed >= TooFastSpeed) {
        reading.overTheBar = true;
        return reading;
    }
    // At 4 inches a second the height is 0.1 + 0.5 * 2.14, about 1.17 m.
    reading.aim.y = std::clamp(LowestHeight + speed * kHeightPerSpeed * (HighestHeight - LowestHeight), LowestHeight, HighestHeight);
    return reading;
}

}  // namespace PenaltySwipe
