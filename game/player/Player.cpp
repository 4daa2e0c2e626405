// Building the body, its logic step, its placement and the hand-over to and from the user.
#include "game/player/Player.h"

#include <string>

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/match/framework/MessageType.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/PlayerRoleTable.h"
#include "game/roles/CreateRoleEntity.h"
#include "game/team/SoccerTeam.h"

namespace {

constexpr float kKickLockTime = 0.1f;
// Referees are built with this stand index, whatever they were given.
constexpr int kRefereeStandIndex = 0;

}  // namespace

Player::Player() : mindis(ParamLoader::canKickDribbleBallMinSqr), maxdis(ParamLoader::canKickDribbleBallMaxSqr) {}
// Defined here, where MyPlayerBase is a complete type; the header only declares it, and the
// unique_ptr that owns the entity needs the full type to delete it.
Player::~Player() = default;

MatchState& Player::Match() const { return SoccerPitch::RecordOf(Pitch()); }

// Straight through the role entity's side, in one call: a body's step reads the record often.
SoccerPitch* Player::Pitch() const {
    // The entity is null before InitPlayer and after OnDestroyed, so both cases give a null pitch.
    const SoccerTeam* team = m_player != nullptr ? m_player->Team() : nullptr;
    return team != nullptr ? team->Pitch() : nullptr;
}

void Player::InitPlayer(int playerID, PlayerRole role, SoccerTeam* soccerTeam, int standIndex,
                        const std::string& CurrentStandPosName) {
    // Starts from an empty record, so no steering, sprint budget or movement machine of an earlier
    // set-up lives on.
    m_dPlayerData = PlayerData{};
    animationCtrl = Owner().Get<AnimationController>();
    const PlayerRoleRow& row = PlayerRoleTable::RowOf(role);
    const int entityStandIndex = PlayerRoleTable::IsReferee(role) ? kRefereeStandIndex : standIndex;
    entity_ = CreateRoleEntity(playerID, this, soccerTeam, role, entityStandIndex, row.zLine, row.xBaseStandPos,
                               row.side, PlayerCustom{}, row.lineKind, CurrentStandPosName);
    // A plain pointer to what entity_ owns. It must be cleared or replaced whenever entity_ is.
    m_player = entity_.get();
    // Stops before the movement parts are built. MyUpdate tests each of them, and the entity,
    // before use.
    if (m_player == nullptr) {
        engine::Log::Error("Player: no entity could be built for role " + std::to_string(static_cast<int>(role)));
        return;
    }
    // Referees come with a negative slot and so join no line, keep their object's name and stay
    // where they are in the object tree. The id is appended to the name: "Player" with id 7
    // becomes "Player7".
    if (standIndex >= 0 && soccerTeam != nullptr) {
        soccerTeam->m_dSoccerTeamData.m_pLinesPeople[static_cast<size_t>(row.zLine)].push_back(m_player);
        Owner().SetName(Owner().Name() + std::to_string(m_player->ID()));
        Owner().SetParent(&soccerTeam->Owner());
    }
    PlayerData& d = m_dPlayerData;
    const PlayerCapacity& capacity = m_player->m_dMyPlayerBaseData.m_pPlayerCapacity;
    d.m_pShootRegulator.emplace(kKickLockTime);
    NewSprintBudget(capacity);
    d.steering.emplace(capacity, this);
    // The start state set a destination and a yaw; the body starts from the zero point, facing
    // yaw 0 as its destination, with no movement state until the first run mode.
    d.m_pRunPara = PlayerRunPara{};
    d.m_pRotatePara = PlayerRotatePara{};
    // The machine is made with this body as its owner and gets its first state from
    // SetCurrentRunMode.
    d.m_pPlayerMoveMachine = std::make_shared<SimpleStateMachine<Player>>(this);
}

void Player::NewSprintBudget(const PlayerCapacity& capacity) {
    // emplace destroys the old budget and builds a new one, so sprint time already used is not
    // carried over.
    m_dPlayerData.m_pTimeController.emplace(this, capacity.MaxSpeedRunTime, capacity.MaxSpeedResumeTime,
                                            capacity.MaxSpeedIdleResumeSpeed);
}

void Player::FitMovementToCapacity() {
    if (m_player == nullptr) return;
    const PlayerCapacity& capacity = m_player->m_dMyPlayerBaseData.m_pPlayerCapacity;
    // Must come before SetSpeeds, which may apply a sprint kind again and then asks this budget
    // whether sprinting is allowed.
    NewSprintBudget(capacity);
    if (m_dPlayerData.steering) m_dPlayerData.steering->SetSpeeds(capacity);
}

void Player::OnDestroyed() {
    // Cleared before the entity is deleted, so Pitch() already gives null while the entity's
    // destructor runs.
    m_player = nullptr;
    entity_.reset();
}

// The order matters. The sprint budget is brought up to date first, so the role and the movement
// work with this step's stamina. The role's step comes before the movement machine, so a run mode
// it picks is already stepped in the same call. The step length is the match record's updateTime.
void Player::MyUpdate() {
    const float dt = Match().pitch.updateTime;
    PlayerData& d = m_dPlayerData;
    if (d.m_pTimeController) d.m_pTimeController->UpdateTime(dt);
    RotateDeltaTime(dt);
    if (m_player != nullptr) m_player->Update();
    if (d.m_pPlayerMoveMachine) d.m_pPlayerMoveMachine->Update();
}

void Player::SetPosition(const engine::Vector3& position) { GetTransform().SetPosition(position); }

engine::Vector3 Player::NodePosition(const engine::Object& node) const {
    // Has to run before the position is read, or the node could still stand where an earlier pose
    // left it. A body with no animation component skips it and the node is read as it is.
    if (auto* character = Owner().Get<engine::animation::AnimationComponent>()) character->PlaceNodes();
    return node.GetTransform().Position();
}

void Player::SetPositionYzero() {
    engine::Vector3 position = Pos();
    position.y = 0.0f;
    SetPosition(position);
}

void Player::SetToDestation(const engine::Vector3& position) {
    SetPosition(position);
    // Without this the run destination would stay at the old place, and the arrival test would
    // measure from there.
    m_dPlayerData.m_pRunPara.SetDestination(position);
}

void Player::SetIsControlled() {
    // The mode is set before the message, so the role entity handles Msg_BeControlled with the
    // body already in RockControl, and a mode chosen by the handler is not overwritten. Without an
    // entity only the mode changes.
    SetCurrentRunMode(run_mode::RockControl, engine::Vector3::zero());
    if (m_player != nullptr) {
        m_player->HandleMessage(Telegram(0.0f, m_player->ID(), m_player->ID(), MessageType::Msg_BeControlled));
    }
}

void Player::SetUnControlled() {
    // Idle comes first for the same reason: it ends the joystick run, and a run mode the role
    // picks while handling Msg_ReturnCommonState stays in force.
    SetCurrentRunMode(run_mode::Idle, engine::Vector3::zero());
    if (m_player != nullptr) {
        m_player->HandleMessage(Telegram(0.0f, m_player->ID(), m_player->ID(), MessageType::Msg_ReturnCommonState));
    }
}
