/*
 * Builds a footballer's match record from stored attributes plus his side's gains, and runs the
 * sub state machine that holds his shared behaviour. The constructor ties him to team and body,
 * then fills in the attributes, and last finds the ball through the team's pitch. After that a
 * hosting state drives him in order: host, update, exit. The machine is made at the first hosting
 * and kept in his record. A missing team or body is accepted: the pitch is then null and the
 * heading forward.
 */
#include "game/player/MyPlayerBase.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/Player.h"
#include "game/player/PlayerPropertyGains.h"
#include "game/team/SoccerTeam.h"

namespace {

// A missing record gives a default one carrying the requested ID, so construction goes on and
// gains are still added.
PlayerProperties BaseRecord(int playerID) {
    if (std::optional<PlayerProperties> stored = ReadTeamAndPlayerData::GetPlayerInitialData(playerID)) return *stored;
    engine::Log::Warning("MyPlayerBase: no base record for player " + std::to_string(playerID) +
                         "; he plays with every attribute at 0");
    PlayerProperties none;
    none.ID = playerID;
    return none;
}

// Base plus gain on the 0..100 scale; summed wide so that no stored value overflows.
float Sum(int base, int gain) { return static_cast<float>(static_cast<long long>(base) + gain); }

}  // namespace

MyPlayerBase::MyPlayerBase(int _playerID, Player* player, SoccerTeam* home_team, PlayerRole role, int _standIndex,
                           int _whichZLineIndex, float _xBaseStandPos, StandLeftOrRight _standLeftOrRight,
                           PlayerCustom _playerCusom, PlayerFourPosition _PlayerFourPosition,
                           const std::string& CurrentStandPosName) {
    MyPlayerBaseData& data = m_dMyPlayerBaseData;
    AboutStandPositionParameter& stand = data.m_pStandPositionParameter;
    stand.standIndex = _standIndex;
    stand.zSrcLineIndex = _whichZLineIndex;
    // Both line indices start equal.
    stand.ZLineIndex = _whichZLineIndex;
    stand.xBaseStandPos = _xBaseStandPos;
    stand.m_PlayerFourPosition = _PlayerFourPosition;
    stand.m_StandLeftRight = _standLeftOrRight;
    data.m_pTeam = home_team;
    data.m_PlayerRole = role;
    data.m_pPlayer = player;
    // Keeps the address of the body's transform, so the body must outlive every use of it.
    bodyTransform_ = player != nullptr ? &player->GetTransform() : nullptr;
    data.m_pPlayerCustom = _playerCusom;

    if (home_team == nullptr) {
        engine::Log::Warning("MyPlayerBase: player " + std::to_string(_playerID) +
                             " has no team; he takes the blue side's gains");
    }
    const team_color color = home_team != nullptr ? home_team->Color() : team_color::blue;
    data.m_PlayerInfo.playerStand = CurrentStandPosName;
    TakePlayerRecord(_playerID, BaseRecord(_playerID), PlayerPropertyGains::ForSide(color, _playerID));
    // Pitch() goes through the team stored above, so this cannot move ahead of that assignment.
    // Without a team or pitch the ball is left as it was.
    if (const SoccerPitch* pitch = Pitch()) data.ball = pitch->Ball();
}

// Gains are added to the six attributes, while ID and grade come from the base alone. The sums are
// not capped here: a base of 98 with a gain of 5 is passed on as 103.
void MyPlayerBase::TakePlayerRecord(int playerID, const PlayerProperties& base, const PlayerAddProperties& add) {
    MyPlayerBaseData& data = m_dMyPlayerBaseData;
    data.m_pPlayerProperty =
        PlayerProperty(base.ID, Sum(base.speed, add.speed), Sum(base.shoot, add.shoot), Sum(base.defend, add.defend),
                       Sum(base.pass, add.pass), Sum(base.power, add.power), Sum(base.GK, add.GK), base.grade);
    data.m_PlayerInfo.playerID = playerID;
    data.m_PlayerInfo.playerName = base.name.value_or("");
    data.m_PlayerInfo.playerNumber = base.number;
    // Comes last because the capacity is computed from the property just stored; replacing the
    // property elsewhere would leave the capacity behind.
    data.m_pPlayerCapacity = PlayerCapacity(data.m_pPlayerProperty);
}

TelegramTeam* MyPlayerBase::GetParent() const { return m_dMyPlayerBaseData.m_pTeam; }

engine::Vector3 MyPlayerBase::Heading() const {
    return Body() != nullptr ? Body()->Heading() : engine::Vector3::forward();
}

SoccerPitch* MyPlayerBase::Pitch() const { return Team() != nullptr ? Team()->Pitch() : nullptr; }

MatchState& MyPlayerBase::Match() const { return SoccerPitch::RecordOf(Pitch()); }

// An existing machine is reused. The state is installed before its Enter runs, and the previous
// one is not exited here, so ExitSharedState belongs before a new hosting. Null installs no state
// and enters nothing.
void MyPlayerBase::HostSharedState(State<MyPlayerBase>* sharedState) {
    std::shared_ptr<StateMachine<MyPlayerBase>>& machine = m_dMyPlayerBaseData.m_pSubMathchine;
    if (machine == nullptr) machine = std::make_shared<StateMachine<MyPlayerBase>>(this);
    machine->SetCurrentState(sharedState);
    if (sharedState != nullptr) sharedState->Enter(this);
}

void MyPlayerBase::UpdateSharedState() {
    if (m_dMyPlayerBaseData.m_pSubMathchine != nullptr) m_dMyPlayerBaseData.m_pSubMathchine->Update();
}

// Exits whichever state is current but leaves it installed, so a second call would exit it again.
void MyPlayerBase::ExitSharedState() {
    const std::shared_ptr<StateMachine<MyPlayerBase>>& machine = m_dMyPlayerBaseData.m_pSubMathchine;
    if (machine != nullptr && machine->GetCurrentState() != nullptr) machine->GetCurrentState()->Exit(this);
}
