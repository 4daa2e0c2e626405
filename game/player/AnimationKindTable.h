#pragma once
// For every animation_type: the clip it plays and how PlayAnimation starts it.

#include "game/player/AnimationType.h"

enum class ClipStart {
    // Nothing is started; the kind is only recorded.
    None,
    CrossFade,
    // Cross-fade, unless the kind is already the current one.
    CrossFadeUnlessCurrent,
    // Cross-fade, unless either walk is the current kind.
    CrossFadeUnlessWalking,
    PlayAtOnce,
    // A head look: started on layer 1 by PlayMixingAnimation; PlayAnimation only records it.
    HeadLook,
};

struct AnimationKind {
    const char* clip;
    ClipStart start;
    // Seconds of the cross-fade.
    float fade;
    // The play speed set before the clip starts; null keeps the clip's speed.
    const float* speed;
};

class AnimationKindTable {
public:
    static constexpr int KindCount = 67;

    // The kind's row; the row of Null for a value outside the table.
    static const AnimationKind& Of(animation_type type);
    static bool IsHeadLook(animation_type type) { return Of(type).start == ClipStart::HeadLook; }
};
