#pragma once
// The changing state of a body, a copyable value: its steering, turning and running records, the
// kick lock, the sprint stamina, the movement parameters and its movement state machine. Before
// InitPlayer the record is empty: no steering, kick lock, stamina or machine.
//
// A plain copy clones the timers and the owned steering and stamina, and shares the movement
// machine (the same machine object for the body's whole life). Snapshot() is the copy the instant
// replay keeps: it also remembers the machine's current state, which ResumeStateAndStaticData puts
// back when the replay installs the copy as the body's record.

#include <memory>
#include <optional>

#include "game/match/framework/SimpleStateMachine.h"
#include "game/match/framework/TimeRegulatorAfterFirst.h"
#include "game/player/MySteeringBehaviors.h"
#include "game/player/PlayerMoveControlParameter.h"
#include "game/player/PlayerRotatePara.h"
#include "game/player/PlayerRunPara.h"
#include "game/player/RunTimeController.h"

class Player;

struct PlayerData {
    // The copy a replay snapshot keeps.
    PlayerData Snapshot() const;
    // Puts the remembered movement state back as the machine's current state (no Exit, no Enter).
    void ResumeStateAndStaticData() const;

    std::optional<MySteeringBehaviors> steering;
    PlayerRotatePara m_pRotatePara;
    PlayerRunPara m_pRunPara;
    // The kick lock: 0.1 s of logic time after a kick.
    std::optional<TimeRegulatorAfterFirst> m_pShootRegulator;
    std::optional<RunTimeController> m_pTimeController;
    PlayerMoveControlParameter m_pMoveParameter;
    std::shared_ptr<SimpleStateMachine<Player>> m_pPlayerMoveMachine;
    // Only in a snapshot: the movement state that was current when it was taken.
    State<Player>* m_dCurrentMoveState = nullptr;
};
