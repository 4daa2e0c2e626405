#pragma once
// Blends the playing clips of a player into its pose. Layers are taken from the highest down:
// a layer takes the share of the weight its clips carry (at most all of what is left), and the
// layers below share the rest. Only clips that cover a node count for it, so a clip mixed over
// the head leaves the rest of the body to the layers below. The shares are then normalised, so
// a lone clip fading in shows its own pose; a target no playing clip covers keeps its value.
// Only the nodes some clip has a track for are blended: the others never leave their rest place.

#include <span>

#include "engine/animation/ClipState.h"
#include "engine/animation/Pose.h"

namespace engine::animation {

// A playing clip as it is sampled: its time (ClipState::SampleTime), weight and layer then, so
// that a sample can be blended after the clip has moved on.
struct PlayingClip {
    const ClipState* state;
    float time;
    float weight;
    int layer;
};

class PoseBlender {
public:
    // `playing` holds the playing clips ordered by layer, highest first; `nodes` the nodes that
    // any clip of the player has a track for.
    static void Blend(std::span<const PlayingClip> playing, std::span<const int> nodes, Pose& pose);
    // Whether Blend writes every one of `nodes` and every property slot of `pose`, so that the
    // pose it leaves does not depend on the one before.
    static bool WritesEveryTarget(std::span<const PlayingClip> playing, std::span<const int> nodes, const Pose& pose);
};

}  // namespace engine::animation
