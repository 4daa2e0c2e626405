// Where the keeper meets a ball within a height band: the stretches of the ball's ground track on
// which its height lies in the band (one, or two when it rises through the band and leaves it
// above), each clipped to his own penalty area, and on them the point nearest him.
#include <cmath>
#include <optional>

#include "game/behaviours/goalkeeper/GoalKeeper.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/MathCal.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/SoccerPitch.h"

namespace {

using engine::Vector3;

constexpr float g = GlobalDefine::g;

struct Segment {
    Vector3 from;
    Vector3 to;
};

// The later (falling) and the earlier (rising) time at which the flight from height y with vertical
// speed vy passes height h.
float FallingThrough(float h, float y, float vy) { return (vy + std::sqrt(std::fabs(vy * vy - 2.0f * g * (h - y)))) / g; }
float RisingThrough(float h, float y, float vy) { return (vy - std::sqrt(std::fabs(vy * vy - 2.0f * g * (h - y)))) / g; }

// The nearest point to the keeper on the segment once clipped to the area; none when the segment
// has no end inside it.
std::optional<Vector3> Candidate(Segment segment, const Region& area, const Vector3& keeper) {
    const Vector3 leftBottom{area.Left(), 0.0f, area.Bottom()};
    const Vector3 rightTop{area.Right(), 0.0f, area.Top()};
    if (!MathCal::GetLineInRegion(segment.from, segment.to, leftBottom, rightTop)) return std::nullopt;
    return MathCal::GetPointAndLineSegmentIntersection(segment.from, segment.to, keeper);
}

}  // namespace

bool GoalKeeper::GetGKClosestPositionToBall(const Vector3& ballPos, const Vector3& ballVel, float highMin,
                                            float highMax, Vector3& destination) const {
    const SoccerBall* ball = Pitch() != nullptr ? Pitch()->Ball() : nullptr;
    const Region* area = OwnBigArea();
    if (ball == nullptr || area == nullptr) return false;
    const float y = ballPos.y;
    const float vy = ballVel.y;
    const auto ground = [ball](float t) { return ball->GetBallFuturePosition(t); };
    const Vector3 exit = highMin <= 0.0f ? ball->GetBallStopPosition() : ground(FallingThrough(highMin, y, vy));

    std::optional<Segment> first;
    std::optional<Segment> second;
    if (vy <= 0.0f) {
        if (y < highMin) return false;
        first = Segment{y <= highMax ? ballPos : ground(FallingThrough(highMax, y, vy)), exit};
    } else {
        const float apex = y + vy * vy / (2.0f * g);
        if (apex < highMin) return false;
        if (y > highMax) {
            first = Segment{ground(FallingThrough(highMax, y, vy)), exit};
        } else {
            const Vector3 entry =
                y >= highMin || highMin <= 0.0f ? ballPos : ground(RisingThrough(highMin, y, vy));
            if (apex <= highMax) {
                first = Segment{entry, exit};
            } else {
                first = Segment{entry, ground(RisingThrough(highMax, y, vy))};
                second = Segment{ground(FallingThrough(highMax, y, vy)), exit};
            }
        }
    }

    const Vector3 keeper = Pos();
    const std::optional<Vector3> a = Candidate(*first, *area, keeper);
    const std::optional<Vector3> b = second ? Candidate(*second, *area, keeper) : std::nullopt;
    if (!a && !b) return false;
    if (a && b) {
        const bool firstNearer = Vector3::SqrDistance(*a, keeper.Flat()) < Vector3::SqrDistance(*b, keeper.Flat());
        destination = firstNearer ? *a : *b;
    } else {
        destination = a ? *a : *b;
    }
    destination.y = 0.0f;
    return true;
}
