#pragma once
// Projects the four corners of a goal frame to the screen once, when its object starts. The scene
// sets the corner transforms and the camera.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class GoalCorners : public engine::Component {
public:
    // Screen points of the corners.
    engine::Vector3 leftDownPos;
    engine::Vector3 leftTopPos;
    engine::Vector3 rightDownPos;
    engine::Vector3 rightTopPos;

    engine::Transform* transLeftTop = nullptr;
    engine::Transform* transLeftDown = nullptr;
    engine::Transform* transRightTop = nullptr;
    engine::Transform* transRightDown = nullptr;
    engine::Camera* renderCam = nullptr;

protected:
    // A corner or camera the scene left unset is reported, and that corner keeps its point.
    void OnFirstFrame() override;
};
