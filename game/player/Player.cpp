#include "game/player/Player.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/match/framework/MessageType.h"
#include "game/match/framework/Telegram.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/PlayerRoleLines.h"
#include "game/team/SoccerTeam.h"

namespace {

constexpr int kRefereeStandIndex = 0;

}  // namespace

Player::Player() = default;
Player::~Player() = default;

void Player::InitPlayer(int playerID, PlayerRole role, SoccerTeam* soccerTeam, int standIndex,
                        const std::string& CurrentStandPosName) {
    m_dPlayerData = PlayerData{};
    const RoleLine line = LineOfRole(role);
    const bool referee = role >= PlayerRole::top_referee;
    entity_ = std::make_unique<MyPlayerBase>(playerID, this, soccerTeam, role, referee ? kRefereeStandIndex : standIndex,
                                             line.zLine, line.lineKind, CurrentStandPosName);
    m_player = entity_.get();
    TakeStartSpot(role, soccerTeam, standIndex);

    if (standIndex >= 0 && soccerTeam != nullptr) {
        soccerTeam->m_dSoccerTeamData.m_pLinesPeople[static_cast<size_t>(line.zLine)].push_back(m_player);
        Owner().SetName(Owner().Name() + std::to_string(m_player->ID()));
        Owner().SetParent(&soccerTeam->Owner());
    }
    m_dPlayerData.m_pRunPara = PlayerRunPara{};
}

void Player::TakeStartSpot(PlayerRole role, const SoccerTeam* soccerTeam, int standIndex) {
    switch (role) {
        case PlayerRole::top_referee:
            SetPosition(GameRegion::LeftTopRefereeStartPos);
            GetTransform().SetEulerAngles(GameRegion::LeftTopRefereeStartRot);
            return;
        case PlayerRole::down_referee:
            SetPosition(GameRegion::RightDownRefereeStartPos);
            GetTransform().SetEulerAngles(GameRegion::RightDownRefereeStartRot);
            return;
        case PlayerRole::main_referee:
            SetPosition(GameRegion::MainRefereeStartPos);
            GetTransform().SetEulerAngles(GameRegion::MainRefereeStartRot);
            return;
        default:
            break;
    }
    const int slots = static_cast<int>(GameRegion::leftPitchGameStartPos.size());
    if (soccerTeam == nullptr || standIndex < 0 || standIndex >= slots) {
        engine::Log::Warning("Player: no start spot for slot " + std::to_string(standIndex));
        return;
    }
    const auto& spots = soccerTeam->m_dSoccerTeamData.m_pTeamRegion == team_region::left
                            ? GameRegion::leftPitchGameStartPos
                            : GameRegion::rightPitchGameStartPos;
    SetToDestation(spots[static_cast<size_t>(standIndex)]);
}

void Player::OnDestroyed() {
    m_player = nullptr;
    entity_.reset();
}

void Player::MyUpdate() {
    if (m_player != nullptr) m_player->Update();
}

engine::Vector3 Player::Pos() const { return GetTransform().Position(); }

void Player::SetPosition(const engine::Vector3& position) { GetTransform().SetPosition(position); }

void Player::SetPositionYzero() {
    engine::Vector3 position = Pos();
    position.y = 0.0f;
    SetPosition(position);
}

void Player::SetToDestation(const engine::Vector3& position) {
    SetPosition(position);
    m_dPlayerData.m_pRunPara.SetDestination(position);
}

engine::Quaternion Player::Rotation() const { return GetTransform().Rotation(); }

void Player::SetRotation(const engine::Quaternion& rotation) { GetTransform().SetRotation(rotation); }

void Player::SetIsControlled() {
    if (m_player != nullptr) {
        m_player->HandleMessage(Telegram(0.0f, m_player->ID(), m_player->ID(), MessageType::Msg_BeControlled));
    }
}

void Player::SetUnControlled() {
    if (m_player != nullptr) {
        m_player->HandleMessage(Telegram(0.0f, m_player->ID(), m_player->ID(), MessageType::Msg_ReturnCommonState));
    }
}

void Player::SetRoleEntity(std::unique_ptr<MyPlayerBase> entity) {
    entity_ = std::move(entity);
    m_player = entity_.get();
}

void Player::SetCurrentRunMode(run_mode runMode, const engine::Vector3& para) {
    currentRunMode_ = runMode;
    m_dPlayerData.m_pRunPara.SetDestination(para);
}

bool Player::IfArriveDestination() const {
    return engine::Vector3::SqrDistance(Pos(), m_dPlayerData.m_pRunPara.m_dDesPosition) < ParamLoader::arriveDisRadiusSqr;
}

void Player::SetRotation(const engine::Vector3& heading) {
    const engine::Vector3 flat = heading.Flat();
    if (flat.SqrMagnitude() > 0.0f) SetRotation(engine::Quaternion::LookRotation(flat));
}
