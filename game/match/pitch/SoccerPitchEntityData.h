#pragma once
// The pitch entity's record, a copyable value: the pitch state machine (shared, not owned), the
// controller, the sub-steps of the phases, the tutorial flags and the one phase timer.

#include "game/match/framework/FlexibleTimeController.h"
#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"
#include "game/match/pitch/PitchSubStates.h"
#include "game/match/pitch/TutorialParameter.h"

class SoccerPitch;
class SoccerPitchEntity;

class SoccerPitchEntityData {
public:
    // A copy for a replay snapshot: the current state of the machine is remembered, the tutorial
    // flags start afresh.
    SoccerPitchEntityData Snapshot() const;
    // Puts the remembered current state back into the machine, without Exit or Enter.
    void ResumeStateAndStaticData() const;

    StateMachine<SoccerPitchEntity>* m_pStateMachine = nullptr;
    // Filled only in snapshots.
    State<SoccerPitchEntity>* m_dCurrentState = nullptr;
    SoccerPitch* pitch = nullptr;
    ServeType currentServeType = ServeType::MiddleServe;
    GameBallOutSubStates currentGameBallOutSubStates = GameBallOutSubStates::wait;
    GameTutorialSubStates currentGameTutorialSubStates = GameTutorialSubStates::StepOne_InitState;
    float showBackgroundTime = 0.0f;
    bool hasGetGoal = false;
    TutorialParameter tutorialParameter;
    OffsideStates currentOffsideStates = OffsideStates::SetPlayerToOffsidePos;
    PitchStartState currentPitchStartState = PitchStartState::wait;
    GameFouledStates currentGameFouledStates = GameFouledStates::InitState;
    GamePenaltyShootoutStates currentGamePenaltyShootoutStates = GamePenaltyShootoutStates::InitState;
    // The phase timer every pitch state uses for its waits.
    FlexibleTimeController CommonTimeRegulator;
};
