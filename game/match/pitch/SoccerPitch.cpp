// Building the match when the controller's object is created.
#include "game/match/pitch/SoccerPitch.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshVisual.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/data/GameData.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchLogicRunning.h"
#include "game/match/pitch/MatchRecords.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/Player.h"
#include "game/player/PlayerTemplates.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SupportSpotCalculator.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace {

using engine::Log;

// The formation slot InitPlayer is given for a referee.
constexpr int kRefereeSlot = -10;

SoccerBall* FindBall() {
    engine::Object* object = engine::Scene::Find(SoccerPitch::BallObjectName);
    return object ? object->Get<SoccerBall>() : nullptr;
}

// Unlike the ball, this object is optional: its absence is only a warning, and the null goes on
// into MyControlPlayer in CreateMatchEntities.
PlayingControlObject* FindPlayingControl() {
    engine::Object* object = engine::Scene::Find(SoccerPitch::PlayingControlObjectName);
    PlayingControlObject* control = object ? object->Get<PlayingControlObject>() : nullptr;
    if (control == nullptr) {
        Log::Warning(std::string("Match set-up: no \"") + SoccerPitch::PlayingControlObjectName +
                     "\" in the scene; the controlled player shows no markers");
    }
    return control;
}

// The first template the match needs that is not registered, or null.
const char* MissingTemplate() {
    // Checked before anything is instantiated, so a missing template stops the build with no
    // half-made team in the scene. The footballer template is tested too, although BuildMatch
    // itself instantiates only teams and referees.
    for (const char* path : {SoccerTeam::TemplatePath, PlayerTemplates::PlayerPath, PlayerTemplates::RefereePath}) {
        if (!engine::Templates::Exists(path)) return path;
    }
    return nullptr;
}

std::vector<SupportSpot> SpotsAt(const std::array<engine::Vector3, GameRegion::SupportSpotEverySideNumber>& table) {
    std::vector<SupportSpot> spots;
    spots.reserve(table.size());
    for (const engine::Vector3& pos : table) spots.emplace_back(pos, 0.0f);
    return spots;
}

SoccerTeam* InstantiateTeam() {
    engine::Object* object = engine::Templates::Instantiate(SoccerTeam::TemplatePath);
    return object ? object->Get<SoccerTeam>() : nullptr;
}

}  // namespace

SoccerPitch::SoccerPitch() = default;
// The record is a member of this object, so it must stop being the current one before it is
// destroyed, even when OnDestroyed did not run first.
SoccerPitch::~SoccerPitch() { MatchState::HandBack(m_dMatchState); }

void SoccerPitch::OnCreated() {
    // A build that stops half-way is undone at once, so GetInstance returns null afterwards
    // instead of a pitch with missing parts.
    if (!BuildMatch()) ReleaseMatch();
}

void SoccerPitch::OnDestroyed() { ReleaseMatch(); }

void SoccerPitch::ReleaseMatch() {
    // Makes a second call do nothing, such as OnDestroyed after a failed build, and keeps a pitch
    // that is no longer the current one from clearing another's instance.
    if (instance != this) return;
    instance = nullptr;
    // The fresh record left current holds no entities and no sides.
    MatchState::HandBack(m_dMatchState);
    // The snapshots point into this match.
    ForgetTheReplays();
    // The input entity was given a raw pointer to the controlled player, so it goes before him;
    // the pitch entity goes before both. The regions, goals and score stay until the pitch is
    // destroyed or built again.
    pitchEntity_.reset();
    inputEntity_.reset();
    controlPlayer_.reset();
}

// Returns false at the first missing piece and leaves the clean-up to OnCreated. The order
// matters: the record is taken over first, the teams come before the referees and the kick-off
// side that use them, and the first phase is entered only when the score, the controlled player,
// the input entity and the pitch entity exist.
bool SoccerPitch::BuildMatch() {
    instance = this;
    MatchState::TakeOver(m_dMatchState);
    const MatchLogicRunning building(m_dMatchState);
    // The clock starts before the record's timers do.
    m_dMatchState.clock.LogicTime = 0.0f;
    m_dMatchState.pitch.updateTime = ParamLoader::FrameUpdateTime;
    stepsRun_ = 0;
    ForgetTheReplays();
    // Starts from a fresh value so that nothing of an earlier match stays; whatever is written to
    // m_dSoccerPitchData has to come after this line.
    m_dSoccerPitchData = SoccerPitchData();
    m_dSoccerPitchData.m_pBall = FindBall();
    if (m_dSoccerPitchData.m_pBall == nullptr) {
        Log::Error(std::string("Match set-up: no ball (\"") + BallObjectName +
                   "\" with SoccerBall) in the scene; no match");
        return false;
    }
    if (const char* missing = MissingTemplate()) {
        Log::Error(std::string("Match set-up: no template \"") + missing + "\"; no match");
        return false;
    }
    const std::optional<MatchRecords> records = MatchRecords::Read();
    if (!records) return false;

    SetRegionParameter();
    if (records->mode == GM_QuickPlay) {
        AndroidZandorInteract::FlurryTouched(AndroidZandorInteract::FlurryType::friendly_start, 0);
    }
    if (!CreateTeams(records->user, records->opponent)) return false;
    CreateReferees();
    SetKickOffSide();
    scoreController_ = std::make_unique<GoalScoresController>(records->user.ID, records->user.name, 0,
                                                              records->opponent.ID, records->opponent.name, 0);
    m_dSoccerPitchData.m_pScoreController = scoreController_.get();
    CreateMatchEntities(records->matchLength);
    EnterFirstPhase();
    DressScene();
    return true;
}

// The left end of the pitch is the one with the lower z. Each goal is a box that starts at its
// goal line and reaches goalZposDis outwards, from -goalXEdge to goalXEdge across and from 0 to
// goalYEdge in height.
void SoccerPitch::SetRegionParameter() {
    using G = GameRegion;
    SoccerPitchData& d = m_dSoccerPitchData;
    playingArea_ = std::make_unique<Region>(G::pitchLeftBottom, G::pitchRightTop);
    leftGoal_ = std::make_unique<Goal>(
        engine::Vector3{-G::goalXEdge, 0.0f, G::pitchLeftBottom.z - G::goalZposDis},
        engine::Vector3{G::goalXEdge, G::goalYEdge, G::pitchLeftBottom.z}, G::leftGoalFacing, G::pitchLeftBottom.z);
    rightGoal_ = std::make_unique<Goal>(
        engine::Vector3{-G::goalXEdge, 0.0f, G::pitchRightTop.z},
        engine::Vector3{G::goalXEdge, G::goalYEdge, G::pitchRightTop.z + G::goalZposDis}, G::rightGoalFacing,
        G::pitchRightTop.z);
    // The order is fixed by the indexes read below: 0 left big, 1 left small, 2 right big, 3 right
    // small.
    exclusionAreas_ = {
        std::make_unique<Region>(G::leftBigExclusionAreaLeftBottom, G::leftBigExclusionAreaRightTop),
        std::make_unique<Region>(G::leftSmallExclusionAreaLeftBottom, G::leftSmallExclusionAreaRightTop),
        std::make_unique<Region>(G::rightBigExclusionAreaLeftBottom, G::rightBigExclusionAreaRightTop),
        std::make_unique<Region>(G::rightSmallExclusionAreaLeftBottom, G::rightSmallExclusionAreaRightTop),
    };
    d.m_pPlayingArea = playingArea_.get();
    d.m_pLeftGoal = leftGoal_.get();
    d.m_pRightGoal = rightGoal_.get();
    d.m_pLeftBigExclusionArea = exclusionAreas_[0].get();
    d.m_pLeftSmallExclusionArea = exclusionAreas_[1].get();
    d.m_pRightBigExclusionArea = exclusionAreas_[2].get();
    d.m_pRightSmallExclusionArea = exclusionAreas_[3].get();
    m_dMatchState.supportSpot.m_LeftSpots = SpotsAt(G::leftSideSupportSpot);
    m_dMatchState.supportSpot.m_RightSpots = SpotsAt(G::rightSideSupportSpot);
}

// Both sides must exist before either can be told its opponents or the dispatcher its teams, hence
// the check between creation and linking. The opponent's country plays red on the right half, the
// user's plays blue on the left.
bool SoccerPitch::CreateTeams(const CountryTeamProperties& user, const CountryTeamProperties& opponent) {
    SoccerPitchData& d = m_dSoccerPitchData;
    d.m_pRedTeam = InstantiateTeam();
    if (d.m_pRedTeam != nullptr) {
        d.m_pRedTeam->InitCallBySoccerPitchAwake(this, team_color::red, team_region::right, opponent);
    }
    d.m_pBlueTeam = InstantiateTeam();
    if (d.m_pBlueTeam != nullptr) {
        d.m_pBlueTeam->InitCallBySoccerPitchAwake(this, team_color::blue, team_region::left, user);
    }
    if (d.m_pRedTeam == nullptr || d.m_pBlueTeam == nullptr) {
        Log::Error(std::string("Match set-up: \"") + SoccerTeam::TemplatePath + "\" made no team; no match");
        return false;
    }
    d.m_pRedTeam->SetOpponents(d.m_pBlueTeam);
    d.m_pBlueTeam->SetOpponents(d.m_pRedTeam);
    MessageDispatcher::GetInstance()->SetTeams(d.m_pBlueTeam, d.m_pRedTeam);
    return true;
}

// A referee who cannot be made leaves a null slot and the loop goes on, so code that uses these
// three pointers has to check for null.
void SoccerPitch::CreateReferees() {
    SoccerPitchData& d = m_dSoccerPitchData;
    const std::array<std::pair<PlayerRole, Player**>, 3> referees{{
        {PlayerRole::top_referee, &d.m_pLeftTopJudger},
        {PlayerRole::down_referee, &d.m_pRightDownJuder},
        {PlayerRole::main_referee, &d.m_pMainJuder},
    }};
    for (const auto& [role, slot] : referees) {
        engine::Object* object = engine::Templates::Instantiate(PlayerTemplates::RefereePath);
        *slot = object ? object->Get<Player>() : nullptr;
        if (*slot == nullptr) {
            Log::Error("Match set-up: a referee could not be made; the match runs without him");
            continue;
        }
        (*slot)->InitPlayer(0, role, d.m_pBlueTeam, kRefereeSlot, "");
    }
    // Only the two assistants have their cards switched off one by one; the main referee's whole
    // object is switched off below.
    for (Player* assistant : {d.m_pLeftTopJudger, d.m_pRightDownJuder}) {
        if (assistant == nullptr) continue;
        for (engine::Object* card : {assistant->refereeCardYellow, assistant->refereeCardRed}) {
            if (card != nullptr) card->SetActive(false);
        }
    }
    if (d.m_pMainJuder != nullptr) d.m_pMainJuder->Owner().SetActive(false);
}

// Needs both teams, which CreateTeams ensures by returning false otherwise. For example, when
// ReadIsMyTeamServe is true, blue becomes the side in control, the last toucher and the server,
// and red's serve flag is cleared.
void SoccerPitch::SetKickOffSide() {
    SoccerPitchData& d = m_dSoccerPitchData;
    const bool blueServes = GameData::ReadIsMyTeamServe();
    const team_color side = blueServes ? team_color::blue : team_color::red;
    d.m_pCurrentControlTeam = side;
    // Gives the last touch a side from the start, so a ball out before any recorded touch still
    // has one to judge by.
    m_dMatchState.pitch.lastTouchTheSoccerTeam = side;
    d.m_pServeTeam = blueServes ? d.m_pBlueTeam : d.m_pRedTeam;
    d.m_pServeTeam->SetIsServeTeam(true);
    (blueServes ? d.m_pRedTeam : d.m_pBlueTeam)->SetIsServeTeam(false);
}

void SoccerPitch::CreateMatchEntities(float matchLength) {
    SoccerPitchData& d = m_dSoccerPitchData;
    // Made before the input entity, which is given its pointer. The first two arguments start as
    // null.
    controlPlayer_ = std::make_unique<MyControlPlayer>(nullptr, nullptr, FindPlayingControl());
    d.m_pControlledPlayer = controlPlayer_.get();
    d.m_dFoulParameter = GameFoulPara(false, nullptr, false);
    inputEntity_ = std::make_unique<InputEntity>(InputEntityStates::GetInputState::GetInstance(), controlPlayer_.get());
    d.inputEntity = inputEntity_.get();
    d.gameTimeControl = GameTimeController(matchLength);
    d.timeRegulatorForWhistle = TimeRegulatorUpdate();
    for (FlexibleTimeController* timer : {&d.AttackLine1Reg, &d.AttackLine2Reg, &d.AttackLine3Reg, &d.AttackLine4Reg,
                                          &d.AttackLine5Reg, &d.DefendLine1Reg, &d.DefendLine2Reg, &d.DefendLine3Reg,
                                          &d.DefendLine4Reg, &d.DefendLine5Reg}) {
        *timer = FlexibleTimeController();
    }
    pitchEntity_ = std::make_unique<SoccerPitchEntity>(this);
    d.pitchEntity = pitchEntity_.get();
}

void SoccerPitch::EnterFirstPhase() {
    // The tutorial runs only with the setting on and the tutorial not shown before; in the other
    // three cases the match opens with the normal start.
    const bool tutorial = GameData::ReadSettingTutorials() && !GameData::ReadTutorialPlayingHasShown();
    ChangePitchState(tutorial ? pitch_state::GameTutorial : pitch_state::GameStartState);
    // The first frame puts every body back at its kept logic position: keep where they stand now.
    SavePlayerRealPos();
}

void SoccerPitch::DressScene() const {
    // Index 0 is the single-surface net and 1 the double: with usingSingerSurface false, its
    // default, both nets get entry 1.
    const engine::Material& net = NetSingleAndDoubleSurface[usingSingerSurface ? 0 : 1];
    for (engine::MeshVisual* renderer : {NetLMeshRenderer, NetRMeshRenderer}) {
        if (renderer != nullptr) renderer->SetMaterial(net);
    }
    // With back numbers off the shadows are left as the scene has them, not switched off.
    if (!ShowBackNumber) return;
    for (engine::Object* shadow : {ballShadow, NetLShadow, NetRShadow, shadow1, shadow2}) {
        if (shadow != nullptr) shadow->SetActive(true);
    }
}
