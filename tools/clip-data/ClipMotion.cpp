/*
 * Makes the keyframe tracks that the clip catalogue is composed of. Reach, Swing and Hold each
 * return one track; HandsAt, FootAt, HeadAt, Drop and Stride work out offsets from the model's
 * rest places and append such tracks to a clip. Keys pass through Key, which rounds times and
 * offsets alike.
 */
#include "tools/clip-data/ClipMotion.h"

#include <cmath>
#include <utility>

#include "game/player/AnimationPara.h"
#include "game/player/PlayerModel.h"

namespace clipdata {

namespace {

using M = PlayerModel;

// The share of what follows the contact for which the node stays at the contact point.
constexpr float kHoldShare = 0.3f;
// The hand centres sit this far either side of the ball they hold.
constexpr float kHalfGrip = 0.08f;

// Offsets to 0.1 mm, as the times.
Vector3 RoundOffset(const Vector3& offset) { return {RoundTime(offset.x), RoundTime(offset.y), RoundTime(offset.z)}; }

engine::animation::Keyframe<Vector3> Key(float time, const Vector3& offset) {
    return {RoundTime(time), RoundOffset(offset)};
}

NodeTrack Track(std::string node, std::initializer_list<std::pair<float, Vector3>> keys) {
    NodeTrack track{std::move(node), {}};
    for (const auto& [time, offset] : keys) track.keys.push_back(Key(time, offset));
    return track;
}

}  // namespace

// Rounds to four decimals, for example 0.56667 to 0.5667.
float RoundTime(float seconds) { return std::round(seconds * 10000.0f) / 10000.0f; }

float FramesLength(float frames) { return animation_frames::Length(frames, 1.0f); }

NodeTrack Reach(std::string node, float length, float contact, const Vector3& offset) {
    // With contact at 0.4 s in a clip of 1 s, the offset is held until 0.4 + 0.6 * 0.3 = 0.58 s.
    // Contact has to lie between 0 and `length` for the keys to be in time order.
    const float held = contact + (length - contact) * kHoldShare;
    return Track(std::move(node),
                 {{0.0f, Vector3::zero()}, {contact, offset}, {held, offset}, {length, Vector3::zero()}});
}

NodeTrack Swing(std::string node, float length, const Vector3& amplitude, bool mirrored, int cycles) {
    const Vector3 a = mirrored ? -amplitude : amplitude;
    NodeTrack track{std::move(node), {}};
    const int halves = 2 * cycles;
    for (int half = 0; half <= halves; ++half) {
        // The last key takes `length` itself, so float error cannot move it off the clip's end.
        // The number of halves is even, so the first and last keys are equal and the loop closes;
        // `cycles` must be at least 1.
        const float time = half == halves ? length : length * static_cast<float>(half) / static_cast<float>(halves);
        track.keys.push_back(Key(time, half % 2 == 0 ? a : -a));
    }
    return track;
}

NodeTrack Hold(std::string node, float length, const Vector3& offset) {
    return Track(std::move(node), {{0.0f, offset}, {length, offset}});
}

void HandsAt(Clip& clip, float contact, const Vector3& ball) {
    const Vector3 grip{kHalfGrip, 0.0f, 0.0f};
    clip.nodeTracks.push_back(Reach("leftHandCenter", clip.length, contact, ball - grip - M::LeftHandRest));
    clip.nodeTracks.push_back(Reach("rightHandCenter", clip.length, contact, ball + grip - M::RightHandRest));
}

void FootAt(Clip& clip, float contact, const Vector3& ball) {
    clip.nodeTracks.push_back(Reach("rightFootFrontPoint", clip.length, contact, ball - M::RightFootFrontRest));
}

void HeadAt(Clip& clip, float contact, const Vector3& ball, const Vector3& pointRest) {
    // Adding the rests up the chain gives the point's place in the body's frame. This holds only
    // while the upper body is at rest, so do not combine it with Drop.
    const Vector3 pointAtRest = M::UpBodyRest + M::HeadRest + pointRest;
    clip.nodeTracks.push_back(Reach("headTransform", clip.length, contact, ball - pointAtRest));
}

void Drop(Clip& clip, float lowest, float depth) {
    clip.nodeTracks.push_back(Reach("upBodyTransform", clip.length, lowest, {0.0f, -depth, 0.0f}));
}

void Stride(Clip& clip, float armSwing, float bob) {
    const float length = clip.length;
    clip.nodeTracks.push_back(Swing("leftHandCenter", length, {0.0f, 0.0f, armSwing}, false));
    clip.nodeTracks.push_back(Swing("rightHandCenter", length, {0.0f, 0.0f, armSwing}, true));
    // Two bobs per arm cycle, one for each step.
    clip.nodeTracks.push_back(Swing("upBodyTransform", length, {0.0f, bob, 0.0f}, false, 2));
}

}  // namespace clipdata
