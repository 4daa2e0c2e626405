#pragma once
// The offside line drawn across the pitch when an offside is called: the scene object
// `OffsideLine` (hidden until then), moved to the line's z and flashed by its clip "OffsideLine".

#include "game/match/framework/SolenInstance.h"

namespace engine {
class Object;
}

class OffsideLineControl : public SolenInstance<OffsideLineControl> {
public:
    static constexpr const char* ClipName = "OffsideLine";

    void PlayOffsideLineAnimation(float Zpos);
    void DisappearOffsideLine();

    // Set in the scene.
    engine::Object* OffsideLine = nullptr;
};
