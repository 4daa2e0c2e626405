#pragma once
// The pitch entity: owns the pitch state machine, whose current state is the phase of the match.
// It is made with the match controller and the global state GlobalSoccerPitchState, and has no
// current state until the controller enters the first phase.

#include <memory>

#include "game/match/framework/MyBaseGameEntity.h"
#include "game/match/framework/StateMachine.h"
#include "game/match/pitch/SoccerPitchEntityData.h"

class SoccerPitch;

class SoccerPitchEntity : public MyBaseGameEntity {
public:
    explicit SoccerPitchEntity(SoccerPitch* pitch);

    // One logic step of the pitch state machine.
    void Update();
    bool HandleMessage(const Telegram& msg) override;
    StateMachine<SoccerPitchEntity>* GetFSM() const { return m_dSoccerPitchEntityData.m_pStateMachine; }

    SoccerPitchEntityData m_dSoccerPitchEntityData;

private:
    std::unique_ptr<StateMachine<SoccerPitchEntity>> stateMachine_;
};
