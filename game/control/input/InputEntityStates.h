#pragma once
// The input states: the start state that only notices a touch, the match pad (on-screen joystick
// with buttons A and B, or a TV remote), the state that ignores all input, and the penalty swipe.
// They are singletons; the input machine has no global state.

#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "game/match/framework/State.h"

class InputEntity;
struct InputEntityData;

namespace InputEntityStates {

// Before the match and between phases: a new touch (outside TV mode), or A or B on a remote, the
// keys or a game pad, raises hasTouched.
class GetInputState : public SingletonState<GetInputState, InputEntity> {
public:
    void Enter(InputEntity*) override;
    void Execute(InputEntity*) override;
};

// Open play and set pieces. On a TV box the remote (or the keys and a game pad) is the pad.
// Elsewhere the touches work the on-screen pad, and the keys and game pads work it too, as the
// remote does: while no finger holds the on-screen stick they steer it, a finger that begins on
// the stick takes it over for its touch, and when either lets go the stick goes to the other if
// it is still held, else back to the centre. Their A and B press the pad's buttons throughout.
class DoubleTouchState : public SingletonState<DoubleTouchState, InputEntity> {
public:
    DoubleTouchState() { CopyAreas(); }

    // The fixed stick centre, screen fractions.
    static engine::Vector2 RockStartPosition();
    // The remote's stick and buttons, reported through the input entity's setters; also used
    // by the penalty swipe in TV mode.
    static void DealWithJoystickInput(InputEntity* entity);
    // The keys and game pads outside TV mode: the stick while no finger holds it, and A and B.
    static void DealWithKeysAndPads(InputEntity* entity);

    void Enter(InputEntity*) override;
    void Execute(InputEntity*) override;
    void Exit(InputEntity*) override;

    // A joystick touch may only begin at x <= leftAreaForRock and y <= topAreaForRock; a joystick
    // finger outside x <= leftMoveAreaForRock, y <= topMoveAreaForRock ends the touch.
    float leftAreaForRock = 0.0f;
    float topAreaForRock = 0.0f;
    float leftMoveAreaForRock = 0.0f;
    float topMoveAreaForRock = 0.0f;

private:
    struct Finger {
        engine::TouchPhase phase;
        engine::Vector2 point;
    };
    // What a frame's touches did to the stick.
    enum class StickReport { None, Started, Moved, Ended };

    void CopyAreas();
    // The touches, and who holds the stick after them.
    void DealWithTouches(InputEntity* entity) const;
    // `touching`: a joystick touch of a finger is in progress.
    StickReport DealWithTouchCountOne(bool touching) const;
    StickReport DealWithTouchCountTwo(const InputEntityData& d, bool touching) const;
    bool InStart(engine::Vector2 p) const { return p.x <= leftAreaForRock && p.y <= topAreaForRock; }
    bool InMove(engine::Vector2 p) const { return p.x <= leftMoveAreaForRock && p.y <= topMoveAreaForRock; }
    // The finger goes on steering while it stays in the move area, else the touch ends.
    StickReport Follow(engine::Vector2 p) const;
    // A finger that begins in the start area takes the stick.
    StickReport Start(engine::Vector2 p) const;
};

// The pause: input is ignored.
class EmptyState : public SingletonState<EmptyState, InputEntity> {};

// The penalty swipe, once per rendered frame. By touch: the trail of the finger's points with
// their sampling times (a moved point once 0.03 s of sampling clock have passed; the clock grows
// by a logic step's length per frame), ended by the finger's release, which raises hasTouched; a
// touch begun before this state is not recorded. By remote: the stick aims as in open play and A
// or B shoots, or while red takes the kick the stick pushed beyond 0.8 either way picks the
// keeper's side as a point in the screen's left or right quarter. Outside TV mode the keys and
// game pads do what the remote does while no swipe is under way; the record says which of the
// two took the kick (penaltyByRemote).
class PenaltyState : public SingletonState<PenaltyState, InputEntity> {
public:
    void Enter(InputEntity* entity) override;
    void Execute(InputEntity* entity) override;

private:
    static void RemoteExecute(InputEntity* entity);
    static void TouchExecute(InputEntity* entity);
};

}  // namespace InputEntityStates
