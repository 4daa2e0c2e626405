#pragma once
// The input entity: once per rendered frame it samples the touches into InputTouch and runs its
// input state machine, whose states turn touches, the pad's buttons or the TV remote into flags
// of InputPool; once per logic step it hands those flags to the user-control entity as joystick
// calls and button telegrams. Its machine has no global state; telegrams sent to it are ignored.

#include <memory>

#include "engine/core/Vector3.h"
#include "game/match/framework/MyBaseGameEntity.h"
#include "game/match/framework/StateMachine.h"
#include "game/control/input/InputEntityData.h"

class InputEntity : public MyBaseGameEntity {
public:
    // Enters startState at once.
    InputEntity(State<InputEntity>* startState, MyControlPlayer* controlPlayer);

    // Once per rendered frame, also at time scale 0: samples the touches (and, outside TV mode,
    // reads the keys and game pads into the remote's pool as the shell does on a TV box), then
    // runs the input state machine.
    void Update();
    // Once per logic step.
    void MyUpdate() { DealWithInputPool(); }
    // Turns the pool's flags into the joystick calls and button telegrams of one logic step.
    // One-shot flags are consumed; the joystick move and the A hold act in every step.
    void DealWithInputPool();

    // The input states' and the pad's reports, written into InputPool for the next logic step. A
    // first touch replaces what is pending of the touch before it (its moves and its end), so a
    // touch that follows another within one logic step is not ended with it.
    static void FirstTouchTheRock(engine::Vector2 relativityPosition);
    static void MoveTouchTheRock(engine::Vector2 relativityPosition);
    static void EndTouchTheRock();
    static void ButtonAFirstTouched();
    static void ButtonAContinueTouched(float TouchTime);
    static void ButtonAFinishedTouched();
    static void ButtonAClicked(float time);
    static void ButtonBClicked();

    // The penalty shot for the recorded swipe at the horizontal speed BiggestXZSpeed (m/s), from
    // the serve team's penalty spot: a swipe long enough to aim puts the ball back on the spot
    // and starts its curl; one too fast goes over the bar at a drawn height; anything else aims
    // at the goal mouth's centre.
    engine::Vector3 AnylistTheTouch(float BiggestXZSpeed) const;

    // The match's record, through the user-control entity's footballer (InputEntityData::Match).
    MatchState& Match() const { return m_dInputEntityData.Match(); }

    StateMachine<InputEntity>* GetFSM() const { return m_dInputEntityData.m_pStateMachine; }
    // Exits the current input state and enters `state`.
    void ChangeStatesFSM(State<InputEntity>* state) { GetFSM()->ChangeState(state); }
    static bool GetTouched();
    static void SetTouched(bool touched);

    // The user's pause: remembers the input state it leaves and ignores input.
    void PauseInput();
    // Back to the state the pause left: the pad state is entered again (a fresh joystick touch);
    // any other state is put back as it was, without its Enter, so a finished swipe or a touch
    // already seen survives the pause.
    void ResumeFromPause();

    // Who steers the pad's stick outside TV mode: a finger on the on-screen stick, or the keys and
    // game pads while no finger does (the pad state's hand-over). It follows the devices, not the
    // match, so a replay snapshot leaves it alone.
    enum class StickHolder { Nobody, Finger, Remote };
    StickHolder stickHolder = StickHolder::Nobody;

    InputEntityData m_dInputEntityData;
    // The last joystick arithmetic: the finger's displacement from the stick centre (both axes in
    // screen widths), its angle (degrees clockwise from screen-up), pushed beyond the stick's
    // radius, pushed beyond the sensitivity radius.
    engine::Vector2 realDistance;
    float angle = 0.0f;
    bool rockOut = false;
    bool rockSentive = false;

private:
    void SampleTouches();
    void ApplyJoystickMove();

    std::unique_ptr<StateMachine<InputEntity>> stateMachine_;
    State<InputEntity>* pausedFrom_ = nullptr;
};
