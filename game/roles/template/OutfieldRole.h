#pragma once
// The shape every outfield role class shares: the MyPlayerBase part, its own state machine over
// the role's state family, its stand-position rule and x-base reset, and the replay hooks. Each
// role class is this template with the role's own rules as its parameter (CenterBack is
// OutfieldRole<CenterBackRules>), so every role class is a type of its own with state singletons
// of its own. The rules give the stand rule, the reset row and how the role's state family differs
// from the others (see RoleRules.h).

#include <string>
#include <typeinfo>

#include "game/player/RoleEntity.h"
#include "game/roles/template/OutfieldRoleStates.h"
#include "game/roles/template/OutfieldRoleView.h"
#include "game/roles/template/RoleRules.h"
#include "game/roles/template/StandRules.h"
#include "game/team/SoccerTeam.h"

template <class Rules>
class OutfieldRole final : public RoleEntity<OutfieldRole<Rules>>, public OutfieldRoleView {
public:
    static constexpr RoleStateFamily Family = Rules::Family;

    // The MyPlayerBase part from the arguments, then the machine with the start state as current
    // and previous state under the family's global state (plain stores), then the start state's
    // Enter. The x base stays as given, unsigned, until the first reset.
    OutfieldRole(int playerID, SoccerTeam* home_team, State<OutfieldRole>* start_state, Player* player, PlayerRole role,
                 int standIndex, int whichZLineIndex, float xBaseStandPos, StandLeftOrRight _standLeftOrRight,
                 PlayerCustom playerCustom, PlayerFourPosition playerFourPosition,
                 const std::string& CurrentStandPosName)
        : RoleEntity<OutfieldRole>(playerID, player, home_team, role, standIndex, whichZLineIndex, xBaseStandPos,
                                   _standLeftOrRight, playerCustom, playerFourPosition, CurrentStandPosName) {
        this->StartStateMachine(this, start_state, OutfieldRoleStates::GlobalPlayerState<OutfieldRole>::GetInstance());
    }

    // Each writes the stand point runDestination and nothing else.
    void SetDefendLeftStandPos() override { SetStandPoint(StandOperation::DefendLeft); }
    void SetDefendRightStandPos() override { SetStandPoint(StandOperation::DefendRight); }
    void SetAttackLeftStandPos() override { SetStandPoint(StandOperation::AttackLeft); }
    void SetAttackRightStandPos() override { SetStandPoint(StandOperation::AttackRight); }
    // The role's x base for the half the side defends (and the phase, for the roles that read it),
    // kept as the last reset's; the player back on his own Z line without a run offset.
    void ResetXBaseAndZBaseStandPos(bool isAttacting) override {
        StandRules::FinishReset(*this, Rules::Reset.XBase(this->Team()->m_dSoccerTeamData.m_pTeamRegion, isAttacting));
    }

    const std::type_info& RulesType() const override { return typeid(Rules); }
    const std::type_info* CurrentRoleStateType() const override { return this->CurrentStateType(); }

private:
    void SetStandPoint(StandOperation operation) {
        StandRules::SetStandPoint(*this, Rules::Stand, operation, standInputReport_);
    }

    StandInputReport standInputReport_;
};
