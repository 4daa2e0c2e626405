#include "game/player/Player.h"

#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageType.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/PlayerRoleLines.h"
#include "game/roles/CreateRoleEntity.h"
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
    entity_ = CreateRoleEntity(playerID, this, soccerTeam, role, referee ? kRefereeStandIndex : standIndex, line.zLine,
                               line.xBase, line.side, PlayerCustom{}, line.lineKind, CurrentStandPosName);
    m_player = entity_.get();

    if (standIndex >= 0 && soccerTeam != nullptr) {
        soccerTeam->m_dSoccerTeamData.m_pLinesPeople[static_cast<size_t>(line.zLine)].push_back(m_player);
        Owner().SetName(Owner().Name() + std::to_string(m_player->ID()));
        Owner().SetParent(&soccerTeam->Owner());
    }
    m_dPlayerData.m_pRunPara = PlayerRunPara{};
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

engine::Vector3 Player::Heading() const {
    const float yaw = GetTransform().EulerAngles().y * engine::Mathf::Deg2Rad;
    return {std::sin(yaw), 0.0f, std::cos(yaw)};
}

void Player::SetRotation(float angle) { GetTransform().SetEulerAngles({0.0f, angle, 0.0f}); }

bool Player::CanStealball() const {
    const SoccerPitch* pitch = SoccerPitch::GetInstance();
    const SoccerBall* ball = pitch != nullptr ? pitch->Ball() : nullptr;
    if (ball == nullptr || !ball->Owner().IsActiveInHierarchy()) return false;
    const engine::Vector3 at = SoccerBall::Pos();
    if (at.y > ParamLoader::stealBallHigh && ball->GetVelocity().SqrMagnitude() > 0.1f) return false;
    return engine::Vector3::SqrDistance(Pos().Flat(), at.Flat()) < ParamLoader::canStealBallSqr;
}
