#pragma once
// The offside line drawn across the pitch when an offside is called. For now it keeps where it
// was asked to show and shows nothing.

#include <optional>

#include "game/match/framework/SolenInstance.h"

class OffsideLineControl : public SolenInstance<OffsideLineControl> {
public:
    void PlayOffsideLineAnimation(float Zpos) { shownAt = Zpos; }
    void DisappearOffsideLine() { shownAt.reset(); }

    // The z of the line while it shows.
    std::optional<float> shownAt;
};
