// Building a side, its logic step and its accessors.
#include "game/team/SoccerTeam.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/data/GameData.h"
#include "game/data/SquadData.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/tables/GameParam.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerDress.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerTemplates.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "game/team/SupportSpotCalculator.h"
#include "game/team/TeamLineUpSource.h"

namespace {

// Built at the first call and kept for the rest of the process, so the tables are set up once
// however many sides are created.
const SquadData& Squads() {
    static const SquadData squads;
    return squads;
}

// The path search plans again this often while the side attacks (s).
constexpr float kPathSearchWait = 3.0f;

}  // namespace

// Both are defined here, where SoccerTeamEntity.h is included, because the unique_ptr to the
// entity needs the complete type to delete it.
SoccerTeam::SoccerTeam() = default;
SoccerTeam::~SoccerTeam() = default;

MatchState& SoccerTeam::Match() const { return SoccerPitch::RecordOf(Pitch()); }

// The level is kept in the match's record rather than in the side, so two sides of one match read
// the same value and a later read changes it for both.
void SoccerTeam::ReadGameDifficulty(MatchState& match) {
    match.team.GameDifficulty = GameData::ReadSettingDifficultyLevel();
}

void SoccerTeam::InitCallBySoccerPitchAwake(SoccerPitch* pitch, team_color color, team_region region,
                                            const CountryTeamProperties& teamProperties) {
    SoccerTeamData& d = m_dSoccerTeamData;
    // Wipes the whole record, so anything set on the side earlier, such as its opponents, is lost;
    // SetOpponents has to come after this call.
    d = SoccerTeamData{};
    d.TeamInfo = teamProperties;
    d.TeamID = teamProperties.ID;
    d.m_pTeamFormation = static_cast<team_formation>(teamProperties.teamSquad);
    d.m_pPitch = pitch;
    d.m_Color = color;
    d.m_pTeamRegion = region;
    computerDriven_ = color == team_color::red || SoccerPitch::ComputerDrivesBothSides;
    // Match() finds the record through m_pPitch, so this has to follow the assignment of the pitch
    // above.
    ReadGameDifficulty(Match());

    Owner().SetParent(&pitch->Owner());
    Owner().SetName(color == team_color::red ? "RedTeam" : "BlueTeam");
    teamEntity_ = std::make_unique<SoccerTeamEntity>(this, SoccerTeamStates::GameStart::GetInstance());
    // A plain pointer for readers of the record; teamEntity_ is the owner, and OnDestroyed clears
    // this pointer before it frees the entity.
    d.m_pTeamEntity = teamEntity_.get();
    SetRegionPara(region);
    CreatePlayers(teamProperties);
    // Comes last because it searches the member list that CreatePlayers has just filled.
    CalculateClosestPlayerToBall();
}

void SoccerTeam::OnDestroyed() {
    m_dSoccerTeamData.m_pPlayers.clear();
    m_dSoccerTeamData.m_pLinesPeople = {};
    m_dSoccerTeamData.m_pGoalKeeper = nullptr;
    m_dSoccerTeamData.m_pTeamEntity = nullptr;
    teamEntity_.reset();
}

// The region is the half the side defends: with right, the home goal and areas are the right ones
// and the goal attacked is the left one. The pitch must already hold its goals and areas, since
// their pointers are copied here.
void SoccerTeam::SetRegionPara(team_region region) {
    SoccerTeamData& d = m_dSoccerTeamData;
    const SoccerPitchData& match = d.m_pPitch->m_dSoccerPitchData;
    d.m_pSupportSpotCalc = std::make_shared<SupportSpotCalculator>(region, this);
    const bool right = region == team_region::right;
    d.m_pOpponentsGoal = right ? match.m_pLeftGoal : match.m_pRightGoal;
    d.m_pHomeGoal = right ? match.m_pRightGoal : match.m_pLeftGoal;
    d.m_pHomeBigExclusionArea = right ? match.m_pRightBigExclusionArea : match.m_pLeftBigExclusionArea;
    d.m_pHomeSmallExclusionArea = right ? match.m_pRightSmallExclusionArea : match.m_pLeftSmallExclusionArea;
    d.m_pForcesFigureAssistCal = ForcesFigureAssist{};
    if (d.m_pOpponentsGoal != nullptr) d.m_pForcesFigureAssistCal.CalculateH(d.m_pOpponentsGoal->Center());
    d.m_pFigureFindWayUpdateTime = FlexibleTimeController{};
    d.m_pFigureFindWayUpdateTime.ResetPeriodTime(kPathSearchWait);
    d.m_pFigureFindWayPathFollowing = RunModePara_PathFollowing{};
}

void SoccerTeam::CreatePlayers(const CountryTeamProperties& teamProperties) {
    const TeamLineUpSource& source = TeamLineUpSource::Of(GameData::ReadCurrentSelectWhichGameMode());
    // The stored record wins over the argument, and from here on only this record is used, so the
    // kit, the formation and the starting players all belong to the same line-up.
    const CountryTeamProperties record = source.StoredRecord(Color()).value_or(teamProperties);
    const std::string kit = source.KitTexture(Color(), record.ID);
    // Used as the row in both the formation and the position code tables, so it must be a valid
    // row of each.
    const auto formation = static_cast<size_t>(record.teamSquad);
    for (size_t slot = 0; slot < SquadData::SlotCount; ++slot) {
        const int index = static_cast<int>(slot);
        Player* body = LoadPlayerAndSetMaterials(record.ID, index, PlayerTemplates::PlayerPath, kit);
        // A slot without a footballer adds nothing to the list, so the members after it sit at a
        // list index lower than their slot: if slot 3 fails, slot 4 lands at index 3.
        if (body == nullptr) continue;
        body->InitPlayer(record.teammatesStarting[slot], GameParam::GameFormationElevenPeople[formation][slot], this,
                         index, Squads().MySquadName[formation][slot]);
        if (body->m_player == nullptr) continue;
        m_dSoccerTeamData.m_pPlayers.push_back(body->m_player);
        // Slot 0 is the keeper's, and he is also an ordinary entry of the member list.
        if (slot == 0) m_dSoccerTeamData.m_pGoalKeeper = body->m_player;
    }
}

Player* SoccerTeam::LoadPlayerAndSetMaterials(int teamID, int index, const char* objectPlayer,
                                              const std::string& objectClothes) const {
    engine::Object* object = engine::Templates::Instantiate(objectPlayer);
    Player* body = object != nullptr ? object->Get<Player>() : nullptr;
    if (body == nullptr) {
        engine::Log::Error(std::string("SoccerTeam: no footballer could be made from ") + objectPlayer);
        return nullptr;
    }
    if (body->bodyBall != nullptr) body->bodyBall->SetActive(false);
    // Without rigid bodies the collider part has no use and is destroyed; with them it is kept and
    // moves at the interval of the match's logic step.
    if (!SoccerPitch::UseRigidbody) {
        if (engine::Object* part = body->Owner().FindChild(PlayerModel::ColliderPartName)) engine::Scene::Destroy(part);
    } else {
        PlayerModel::SetColliderMoveInterval(*body, Match().pitch.updateTime);
    }
    PlayerDress::Dress(*body, Color(), index, objectClothes);
    // The id is a row of the number table, so it is tested before the lookup; a side outside the
    // table plays without back numbers.
    const bool numbered = teamID >= 0 && teamID < SquadData::TeamCount;
    if (SoccerPitch::ShowBackNumber && numbered) {
        PlayerDress::ShowBackNumber(*body, Color(),
                                    SquadData::TeamInitalNumber[static_cast<size_t>(teamID)][static_cast<size_t>(index)]);
    } else if (body->number != nullptr) {
        body->number->SetActive(false);
    }
    if (body->shadow != nullptr && !SoccerPitch::ShowShadow) body->shadow->SetActive(false);
    return body;
}

// The state machine runs first, so the footballers act on what the side decided in this same step.
// The member list must not grow or shrink during the loop, as that would invalidate the iteration.
void SoccerTeam::MyUpdate() {
    if (teamEntity_ != nullptr) teamEntity_->Update();
    for (MyPlayerBase* member : m_dSoccerTeamData.m_pPlayers) member->Body()->MyUpdate();
}

MyPlayerBase* SoccerTeam::GetPlayerFromID(int id) const {
    for (MyPlayerBase* member : m_dSoccerTeamData.m_pPlayers) {
        if (member->ID() == id) return member;
    }
    // Also the answer for a footballer who has left the member list, so callers must expect null.
    return nullptr;
}

void SoccerTeam::SendToPlayer(const MyPlayerBase* player, MessageType msg, int sender) {
    // DispatchMsg takes the sender before the receiver, the reverse of this method's own order.
    if (player != nullptr) MessageDispatcher::GetInstance()->DispatchMsg(sender, player->ID(), msg);
}

// The index must lie from 0 to MemberCount() - 1: the access is unchecked, and a negative index
// turns into a huge one in the cast.
MyBaseGameEntity* SoccerTeam::Member(int index) const {
    return m_dSoccerTeamData.m_pPlayers[static_cast<size_t>(index)];
}

const MyBaseGameEntity* SoccerTeam::GoalKeeperEntity() const { return m_dSoccerTeamData.m_pGoalKeeper; }
