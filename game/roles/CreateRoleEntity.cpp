#include "game/roles/CreateRoleEntity.h"

#include <string>

#include "engine/core/Log.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/match/referee/Referee.h"
#include "game/match/referee/RefereeStates.h"
#include "game/roles/attack/AttackRoles.h"
#include "game/roles/backline/BacklineRoles.h"
#include "game/roles/defmid/DefendingMidfieldRoles.h"
#include "game/roles/forward/ForwardRoles.h"
#include "game/roles/midfield/MidfieldRoles.h"

namespace {

struct SetUp {
    int playerID;
    Player* player;
    SoccerTeam* team;
    PlayerRole role;
    int standIndex;
    int zLine;
    float xBase;
    StandLeftOrRight side;
    PlayerCustom custom;
    PlayerFourPosition lineKind;
    const std::string& standName;
};

template <class Role>
std::unique_ptr<MyPlayerBase> Outfield(const SetUp& s) {
    return std::make_unique<Role>(s.playerID, s.team, OutfieldRoleStates::GameStartState<Role>::GetInstance(), s.player,
                                  s.role, s.standIndex, s.zLine, s.xBase, s.side, s.custom, s.lineKind, s.standName);
}

template <class Role, class StartState>
std::unique_ptr<MyPlayerBase> Official(const SetUp& s) {
    return std::make_unique<Role>(s.playerID, s.team, StartState::GetInstance(), s.player, s.role, s.standIndex, s.side,
                                  s.custom, s.lineKind, s.standName);
}

}  // namespace

std::unique_ptr<MyPlayerBase> CreateRoleEntity(int playerID, Player* player, SoccerTeam* home_team, PlayerRole role,
                                               int standIndex, int whichZLineIndex, float xBaseStandPos,
                                               StandLeftOrRight standLeftOrRight, PlayerCustom playerCustom,
                                               PlayerFourPosition playerFourPosition,
                                               const std::string& CurrentStandPosName) {
    const SetUp s{playerID,           player,        home_team,        role,         standIndex,
                  whichZLineIndex,    xBaseStandPos, standLeftOrRight, playerCustom, playerFourPosition,
                  CurrentStandPosName};
    using R = PlayerRole;
    switch (role) {
        case R::center_forward: return Outfield<CenterForward>(s);
        case R::left_center_winger: return Outfield<LeftCenterForward>(s);
        case R::right_center_winger: return Outfield<RightCenterForward>(s);
        case R::left_winger:
        case R::left_attacking_midfielder: return Outfield<LeftWinger>(s);
        case R::right_winger:
        case R::right_attacking_midfielder: return Outfield<RightWinger>(s);
        case R::attacking_midfielder: return Outfield<AttackingMidfielder>(s);
        case R::left_midfielder: return Outfield<LeftMidfielder>(s);
        case R::right_midfielder: return Outfield<RightMidfielder>(s);
        case R::midfielder: return Outfield<Midfielder>(s);
        case R::left_center_midfielder: return Outfield<LeftCenterMidfielder>(s);
        case R::right_center_midfielder: return Outfield<RightCenterMidfielder>(s);
        case R::left_defending_midfielder: return Outfield<LeftDefendingMidfielder>(s);
        case R::defending_midfielder: return Outfield<DefendingMidfielder>(s);
        case R::right_defending_midfielder: return Outfield<RightDefendingMidfielder>(s);
        case R::left_back:
        case R::left_WingerBack: return Outfield<LeftBack>(s);
        case R::right_back:
        case R::right_WingerBack: return Outfield<RightBack>(s);
        case R::left_center_back: return Outfield<LeftCenterBack>(s);
        case R::right_center_back: return Outfield<RightCenterBack>(s);
        case R::center_back: return Outfield<CenterBack>(s);
        case R::goal_keeper: return Official<GoalKeeper, GoalKeeperStates::GameStartState>(s);
        case R::top_referee:
        case R::down_referee:
        case R::main_referee: return Official<Referee, RefereeStates::GameStartState>(s);
    }
    engine::Log::Error("CreateRoleEntity: no role class for role " + std::to_string(static_cast<int>(role)) +
                       "; the player stands still");
    return std::make_unique<MyPlayerBase>(playerID, player, home_team, role, standIndex, whichZLineIndex, xBaseStandPos,
                                          standLeftOrRight, playerCustom, playerFourPosition, CurrentStandPosName);
}
