#pragma once
// Keeps a ground shadow under a node: each frame that anybody looks at (Application::FramesSeen)
// its object goes to the followed node's x and z, just above the ground.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class Object;
}

class ShadowFollow : public engine::Component {
public:
    static constexpr float GroundClearance = 0.008f;

    explicit ShadowFollow(engine::Object* followed = nullptr) : follow(followed) {}

    engine::Object* follow;

protected:
    void OnFrame() override;
};
