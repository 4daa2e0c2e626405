#pragma once
// The arrow on the ground that shows where the user steers the controlled player: one object for
// a normal pace and one for a sprint, 2 m from the player in the steering direction and turned to
// (0, angle, 180). It follows the player after the frame's other updates, without delay. The scene
// builds both arrows hidden.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

class MyControlPlayer;

namespace engine {
class Object;
class Transform;
}

enum class ArrowShowState : int { ShowNull = 0, ShowSlow = 1, ShowQuick = 2 };
enum class CurrentRunState : int { ShowNull = 0, ShowArrow = 1 };

class ArrowControl : public engine::Component {
public:
    // Nothing when `state` is the one shown; else shows the arrow of that pace, or none.
    void SetCurrentState(ArrowShowState state);

    // Set in the scene: the arrows for a normal pace and for a sprint.
    engine::Object* objectArrow1 = nullptr;
    engine::Object* objectArrow2 = nullptr;
    engine::Transform* currentArrowTrans = nullptr;
    MyControlPlayer* controlPlayer = nullptr;
    // Where the arrow is put; its y is the arrow's height in the scene.
    engine::Vector3 currentArrowPos;
    ArrowShowState arrowShowState = ArrowShowState::ShowNull;
    CurrentRunState currentRunState = CurrentRunState::ShowNull;
    // The steering direction in degrees, from +z toward +x.
    float angle = 0.0f;
    // The arrow's distance from the player, in metres.
    float distance = 2.0f;

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    void Show(engine::Object* shown, engine::Object* hidden);
};
