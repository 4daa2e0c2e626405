#pragma once
// The motions the clip data is made of: node tracks that reach a point at a clip's moment of
// contact, swing in a loop or hold a pose. Every offset is from the node's rest place in its
// parent's space, rounded to 0.1 mm; times are seconds of clip time (at play speed 1), rounded to
// 0.1 ms. The rounded values are what the file holds and reads back.

#include <string>

#include "engine/animation/Clip.h"
#include "engine/core/Vector3.h"

namespace clipdata {

using engine::Vector3;
using engine::animation::Clip;
using engine::animation::NodeTrack;

float RoundTime(float seconds);
// The clip length of `frames` frames at 30 frames per second.
float FramesLength(float frames);

// From rest to `offset` at `contact`, held a little, back to rest at `length`.
NodeTrack Reach(std::string node, float length, float contact, const Vector3& offset);
// Between `amplitude` and its opposite `cycles` times over a loop of `length` (opposite phase when
// `mirrored`).
NodeTrack Swing(std::string node, float length, const Vector3& amplitude, bool mirrored, int cycles = 1);
// The same offset for the whole clip.
NodeTrack Hold(std::string node, float length, const Vector3& offset);

// The two hand centres meet a ball at `ball` (in the body's frame) at `contact`.
void HandsAt(Clip& clip, float contact, const Vector3& ball);
// The right foot's front point meets a ball at `ball` at `contact`.
void FootAt(Clip& clip, float contact, const Vector3& ball);
// The head rises so that the head point resting at `pointRest` (in the head's space) meets a
// ball at `ball` at `contact`.
void HeadAt(Clip& clip, float contact, const Vector3& ball, const Vector3& pointRest);
// The upper body drops by `depth` metres at `lowest` and comes back up by the end.
void Drop(Clip& clip, float lowest, float depth);
// Arms swinging and the upper body bobbing in a loop: a run, a walk or an idle.
void Stride(Clip& clip, float armSwing, float bob);

}  // namespace clipdata
