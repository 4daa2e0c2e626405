#include "game/team/SoccerTeam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/control/MyControlPlayer.h"
#include "game/data/SquadData.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MathCal.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/GameParam.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerDress.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerTemplates.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SupportSpotCalculator.h"

namespace {

const SquadData& Squads() {
    static const SquadData squads;
    return squads;
}

}  // namespace

SoccerTeam::SoccerTeam() = default;
SoccerTeam::~SoccerTeam() = default;

void SoccerTeam::InitCallBySoccerPitchAwake(SoccerPitch* pitch, team_color color, team_region region,
                                            const CountryTeamProperties& teamProperties) {
    pitch_ = pitch;
    m_dSoccerTeamData = SoccerTeamData{};
    m_dSoccerTeamData.m_dTeamProperties = teamProperties;
    m_dSoccerTeamData.m_Color = color;
    m_dSoccerTeamData.m_pTeamRegion = region;
    Owner().SetName(color == team_color::red ? "RedTeam" : "BlueTeam");
    Owner().SetParent(&pitch->Owner());
    teamEntity_ = std::make_unique<SoccerTeamEntity>(this);
    m_dSoccerTeamData.m_pTeamEntity = teamEntity_.get();
    SetRegionParameter();
    CreatePlayers();
    CalculateClosestPlayerToBall();
}

void SoccerTeam::OnDestroyed() {
    m_dSoccerTeamData.m_pPlayers.clear();
    m_dSoccerTeamData.m_pLinesPeople = {};
    m_dSoccerTeamData.m_pGoalKeeper = nullptr;
    m_dSoccerTeamData.m_pTeamEntity = nullptr;
    teamEntity_.reset();
}

void SoccerTeam::SetRegionParameter() {
    const SoccerPitchData& match = pitch_->m_dSoccerPitchData;
    const bool left = m_dSoccerTeamData.m_pTeamRegion == team_region::left;
    m_dSoccerTeamData.m_pHomeGoal = left ? match.m_pLeftGoal : match.m_pRightGoal;
    m_dSoccerTeamData.m_pOpponentsGoal = left ? match.m_pRightGoal : match.m_pLeftGoal;
    m_dSoccerTeamData.m_pHomeBigExclusionArea = left ? match.m_pLeftBigExclusionArea : match.m_pRightBigExclusionArea;
    m_dSoccerTeamData.m_pHomeSmallExclusionArea =
        left ? match.m_pLeftSmallExclusionArea : match.m_pRightSmallExclusionArea;
    m_dSoccerTeamData.m_pSupportSpotCalc =
        std::make_shared<SupportSpotCalculator>(m_dSoccerTeamData.m_pTeamRegion, this);
}

void SoccerTeam::CreatePlayers() {
    const CountryTeamProperties& record = m_dSoccerTeamData.m_dTeamProperties;
    const auto formation = static_cast<size_t>(record.teamSquad);
    for (size_t slot = 0; slot < SquadData::SlotCount; ++slot) {
        engine::Object* object = engine::Templates::Instantiate(PlayerTemplates::PlayerPath);
        Player* body = object ? object->Get<Player>() : nullptr;
        if (body == nullptr) {
            engine::Log::Error(std::string("SoccerTeam: no footballer could be made from ") + PlayerTemplates::PlayerPath);
            continue;
        }
        body->InitPlayer(record.teammatesStarting[slot], GameParam::GameFormationElevenPeople[formation][slot], this,
                         static_cast<int>(slot), Squads().MySquadName[formation][slot]);
        m_dSoccerTeamData.m_pPlayers.push_back(body->m_player);
        if (slot == 0) m_dSoccerTeamData.m_pGoalKeeper = body->m_player;
        LoadPlayerAndSetMaterials(*body, static_cast<int>(slot));
    }
}

void SoccerTeam::LoadPlayerAndSetMaterials(Player& body, int slot) const {
    if (!SoccerPitch::UseRigidbody) {
        if (engine::Object* part = body.Owner().FindChild(PlayerModel::ColliderPartName)) engine::Scene::Destroy(part);
    }
    PlayerDress::Dress(body, Color(), slot, "");
    if (body.number != nullptr) body.number->SetActive(false);
    const int team = m_dSoccerTeamData.m_dTeamProperties.ID;
    if (SoccerPitch::ShowBackNumber && team >= 0 && team < SquadData::TeamCount) {
        const auto& numbers = SquadData::TeamInitalNumber[static_cast<size_t>(team)];
        PlayerDress::ShowBackNumber(body, Color(), numbers[static_cast<size_t>(slot)]);
    }
    if (body.shadow != nullptr && !SoccerPitch::ShowShadow) body.shadow->SetActive(false);
}

void SoccerTeam::MyUpdate() {
    if (teamEntity_ != nullptr) teamEntity_->Update();
    for (MyPlayerBase* member : m_dSoccerTeamData.m_pPlayers) member->Body()->MyUpdate();
}

void SoccerTeam::SetControllingPlayer(MyPlayerBase* player) {
    m_dSoccerTeamData.m_pControllingPlayer = player;
    if (player != nullptr && pitch_ != nullptr) pitch_->ResetLineUpdateTime(player->FourPosition());
}

void SoccerTeam::SetIsServeTeam(bool serve) {
    SoccerTeamData& data = m_dSoccerTeamData;
    data.isServeTeam = serve;
    const size_t count = data.m_pPlayers.size();
    data.m_pReceivingPlayer = serve && count >= 2 ? data.m_pPlayers[count - 2] : nullptr;
    data.m_pControllingPlayer = serve && count >= 1 ? data.m_pPlayers[count - 1] : nullptr;
}

void SoccerTeam::SetServer(int index) {
    SoccerTeamData& data = m_dSoccerTeamData;
    for (MyPlayerBase* member : data.m_pPlayers) member->m_dMyPlayerBaseData.isServer = false;
    data.teamServer = nullptr;
    if (index < 0) return;
    if (index >= MemberCount()) {
        engine::Log::Warning("SoccerTeam: no server at list index " + std::to_string(index));
        return;
    }
    data.teamServer = data.m_pPlayers[static_cast<size_t>(index)];
    data.teamServer->m_dMyPlayerBaseData.isServer = true;
}

void SoccerTeam::SetServer(MyPlayerBase* player) {
    const std::vector<MyPlayerBase*>& members = m_dSoccerTeamData.m_pPlayers;
    const auto found = std::find(members.begin(), members.end(), player);
    if (found == members.end()) {
        engine::Log::Warning("SoccerTeam: the taker named is not in the side; no server");
        SetServer(-1);
        return;
    }
    SetServer(static_cast<int>(found - members.begin()));
}

void SoccerTeam::SetServeReceiver(int index) {
    SoccerTeamData& data = m_dSoccerTeamData;
    for (MyPlayerBase* member : data.m_pPlayers) member->m_dMyPlayerBaseData.isServeReceiver = false;
    data.m_pReceivingPlayer = nullptr;
    if (index < 0) return;
    if (index >= MemberCount()) {
        engine::Log::Warning("SoccerTeam: no receiver at list index " + std::to_string(index));
        return;
    }
    data.m_pReceivingPlayer = data.m_pPlayers[static_cast<size_t>(index)];
    data.m_pReceivingPlayer->m_dMyPlayerBaseData.isServeReceiver = true;
}

void SoccerTeam::CalculateClosestPlayerToBall() {
    MyPlayerBase* closest = nullptr;
    float closestSq = std::numeric_limits<float>::max();
    for (MyPlayerBase* member : m_dSoccerTeamData.m_pPlayers) {
        if (member == m_dSoccerTeamData.m_pGoalKeeper) continue;
        const float distSq = engine::Vector3::SqrDistance(member->Body()->Pos(), SoccerBall::Pos());
        if (distSq < closestSq) {
            closest = member;
            closestSq = distSq;
        }
    }
    if (closest == nullptr) return;
    m_dSoccerTeamData.m_pPlayerClosestToBall = closest;
    m_dSoccerTeamData.m_dDistSqToBallOfClosestPlayer = closestSq;
}

MyPlayerBase* SoccerTeam::GetPitchClosestPlayer(const MyPlayerBase* player) const {
    MyPlayerBase* closest = nullptr;
    float closestSq = std::numeric_limits<float>::max();
    const auto consider = [&](MyPlayerBase* other) {
        const float distSq = engine::Vector3::SqrDistance(other->Pos(), player->Pos());
        if (distSq < closestSq) {
            closest = other;
            closestSq = distSq;
        }
    };
    for (MyPlayerBase* member : m_dSoccerTeamData.m_pPlayers) {
        if (member->Role() != player->Role()) consider(member);
    }
    if (const SoccerTeam* opponents = GetOpponents()) {
        for (MyPlayerBase* opponent : opponents->m_dSoccerTeamData.m_pPlayers) consider(opponent);
    }
    return closest;
}

MyPlayerBase* SoccerTeam::GetCloestPlayerToHomeGoalExciptGK() const {
    MyPlayerBase* closest = nullptr;
    float closestDist = std::numeric_limits<float>::max();
    const float goalZ = m_dSoccerTeamData.m_pHomeGoal ? m_dSoccerTeamData.m_pHomeGoal->Center().z : 0.0f;
    for (MyPlayerBase* member : m_dSoccerTeamData.m_pPlayers) {
        if (member == m_dSoccerTeamData.m_pGoalKeeper) continue;
        const float dist = std::fabs(member->Body()->Pos().z - goalZ);
        if (dist < closestDist) {
            closest = member;
            closestDist = dist;
        }
    }
    return closest;
}

void SoccerTeam::FoulDeletePlayer(MyPlayerBase* deletePlayer) {
    SoccerTeamData& data = m_dSoccerTeamData;
    if (deletePlayer == nullptr || deletePlayer == data.m_pGoalKeeper) return;
    deletePlayer->Body()->Owner().SetActive(false);
    std::erase(data.m_pPlayers, deletePlayer);
    for (std::vector<MyPlayerBase*>& line : data.m_pLinesPeople) std::erase(line, deletePlayer);
    for (MyPlayerBase** role : {&data.m_pReceivingPlayer, &data.m_pControllingPlayer, &data.m_pPlayerClosestToBall,
                                &data.teamServer}) {
        if (*role == deletePlayer) *role = nullptr;
    }
    MyControlPlayer* user = pitch_ ? pitch_->m_dSoccerPitchData.m_pControlledPlayer : nullptr;
    if (user != nullptr && user->ControlledPlayer() == deletePlayer->Body()) user->SetUncontrolPlayer();
}

void SoccerTeam::ForwardDribbleAttackLines(bool) {}

void SoccerTeam::CalculateTeamDefendLines() {}

void SoccerTeam::SavePlayerInformation() {
    std::vector<SavedPlayerPlacement>& saved = m_dSoccerTeamData.savedPlacements;
    saved.clear();
    for (MyPlayerBase* member : m_dSoccerTeamData.m_pPlayers) {
        saved.push_back({member->Body()->Pos(), member->Body()->Rotation()});
    }
}

void SoccerTeam::ResetPlayerInformation() {
    const MessageSendTarget group =
        Color() == team_color::red ? MessageSendTarget::Mst_RedTeam : MessageSendTarget::Mst_BlueTeam;
    MessageDispatcher::GetInstance()->DispatchMsg(group, 0, MessageType::Msg_HasOffside);
    const std::vector<SavedPlayerPlacement>& saved = m_dSoccerTeamData.savedPlacements;
    const std::vector<MyPlayerBase*>& members = m_dSoccerTeamData.m_pPlayers;
    for (size_t i = 0; i < members.size() && i < saved.size(); ++i) {
        members[i]->Body()->SetPosition(saved[i].position);
        members[i]->Body()->SetRotation(saved[i].rotation);
    }
}

bool SoccerTeam::CanShoot(const MyPlayerBase*) const {
    if (OpponentsGoal() == nullptr || GetOpponents() == nullptr) return false;
    ShootTarget = OpponentsGoal()->Center();
    const engine::Vector3 from = SoccerBall::Pos();
    constexpr float safeSq = ParamLoader::shootSafeRadiuWithOpps * ParamLoader::shootSafeRadiuWithOpps;
    for (const MyPlayerBase* opponent : GetOpponents()->GetMembers()) {
        const engine::Vector3 at = opponent->Pos().Flat();
        const engine::Vector3 nearest = MathCal::GetPointAndLineSegmentIntersection(from, ShootTarget, at);
        if (engine::Vector3::SqrDistance(nearest, at) < safeSq) return false;
    }
    return true;
}

MyPlayerBase* SoccerTeam::FirstReceiverFor(const MyPlayerBase* passer) const {
    for (MyPlayerBase* member : m_dSoccerTeamData.m_pPlayers) {
        if (member != passer && member != m_dSoccerTeamData.m_pGoalKeeper) return member;
    }
    return nullptr;
}

MyPlayerBase* SoccerTeam::WeRestrictedAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return FirstReceiverFor(passer);
}

MyPlayerBase* SoccerTeam::BackcourtAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return FirstReceiverFor(passer);
}

MyPlayerBase* SoccerTeam::MidfielderAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return FirstReceiverFor(passer);
}

MyPlayerBase* SoccerTeam::FrontcourtAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return FirstReceiverFor(passer);
}

MyPlayerBase* SoccerTeam::OppsRestrictedAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return FirstReceiverFor(passer);
}

bool SoccerTeam::GetDribblePathNode(engine::Vector3&) const { return false; }

MyBaseGameEntity* SoccerTeam::Member(int index) const {
    return m_dSoccerTeamData.m_pPlayers[static_cast<size_t>(index)];
}

const MyBaseGameEntity* SoccerTeam::GoalKeeperEntity() const { return m_dSoccerTeamData.m_pGoalKeeper; }
