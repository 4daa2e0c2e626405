// The frame loop: frame time into logic steps, the actors of a step in their order, and the
// drawing offset of the bodies.
#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/control/input/InputEntity.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/MatchLogicRunning.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/replay/CurrentStateData.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerModel.h"
#include "game/team/SoccerTeam.h"

namespace {

// No step runs on a frame shorter than this: a time scale of 0 freezes the match.
constexpr float kShortestSteppedFrame = 0.0001f;
// With replays off one step of the frame's own length runs: the carried time starts this short.
constexpr float kOneStepMargin = 0.001f;

}  // namespace

void SoccerPitch::OnFrame() {
    if (instance != this) return;
    SoccerPitchData& d = m_dSoccerPitchData;
    const float dt = engine::Time::Delta();
    if (enablePlayingBack) {
        ReadPlayerRealPos();
    } else if (dt < 0.0f) {
        m_dMatchState.pitch.updateTime = 0.0f;
        d.executionTime = -kOneStepMargin;
    } else {
        m_dMatchState.pitch.updateTime = dt;
        d.executionTime = dt - kOneStepMargin;
    }
    KeepCollidersOnTheLogicStep();
    d.loops = 0;
    inputEntity_->Update();
    d.executionTime += dt;
    while (dt >= kShortestSteppedFrame && d.executionTime > m_dMatchState.pitch.updateTime &&
           d.loops < SoccerPitchData::Max_Frame_Skip) {
        RunLogicStep();
        d.executionTime -= m_dMatchState.pitch.updateTime;
    }
    // Frames longer than the steps the cap lets run play the match in slow motion; what the cap
    // left is not carried on beyond one step, so the bodies are never drawn more than one step
    // ahead of their logic positions.
    d.executionTime = std::min(d.executionTime, m_dMatchState.pitch.updateTime);
    if (enablePlayingBack) SaveAndSetPlayerRendPos();
}

void SoccerPitch::KeepCollidersOnTheLogicStep() {
    if (m_dMatchState.pitch.updateTime == collidersMoveInterval_) return;
    collidersMoveInterval_ = m_dMatchState.pitch.updateTime;
    ForEachBodyAndSlot(
        [this](Player& body, engine::Vector3&) { PlayerModel::SetColliderMoveInterval(body, collidersMoveInterval_); });
}

void SoccerPitch::OnPhysicsStep() {
    if (instance == this && enablePlayingBack) ReadPlayerRealPos();
}

void SoccerPitch::RunLogicStep() {
    SoccerPitchData& d = m_dSoccerPitchData;
    m_dMatchState.clock.LogicTime += m_dMatchState.pitch.updateTime;
    ++d.loops;
    ++stepsRun_;
    const MatchLogicRunning running(m_dMatchState);
    if (enablePlayingBack) {
        ServeSnapshotRequests();
        PlayBackOrRecordTheStep();
        CurrentStateData::NoteHeldBytes(m_dMatchState);
    }
    d.m_pBall->MyUpdate();
    inputEntity_->MyUpdate();
    pitchEntity_->Update();
    d.m_pRedTeam->MyUpdate();
    d.m_pBlueTeam->MyUpdate();
    if (AfterSidesRan) AfterSidesRan(*this);
    for (Player* referee : {d.m_pLeftTopJudger, d.m_pRightDownJuder, d.m_pMainJuder}) {
        if (referee != nullptr) referee->MyUpdate();
    }
    controlPlayer_->MyUpdate();
    d.gameTimeControl.Update(m_dMatchState.pitch.updateTime);
    if (d.gameTimeControl.IsTimeOver() && !m_dMatchState.pitchReplay.isPlayingBack) JudgeGameStates();
}

template <class Visit>
void SoccerPitch::ForEachBodyAndSlot(Visit visit) {
    SoccerPitchData& d = m_dSoccerPitchData;
    const std::pair<SoccerTeam*, std::array<engine::Vector3, SoccerPitchData::TeamSlots>*> teams[] = {
        {d.m_pBlueTeam, &d.blueTeamPlayersPos},
        {d.m_pRedTeam, &d.redTeamPlayersPos},
    };
    for (const auto& [team, slots] : teams) {
        const std::vector<MyPlayerBase*>& members = team->GetMembers();
        for (size_t i = 0; i < members.size() && i < slots->size(); ++i) visit(*members[i]->Body(), (*slots)[i]);
    }
    const std::pair<Player*, engine::Vector3*> referees[] = {
        {d.m_pLeftTopJudger, &d.leftTopJudgerPos},
        {d.m_pRightDownJuder, &d.rightDownJuderPos},
        {d.m_pMainJuder, &d.MainJuderPos},
    };
    for (const auto& [referee, slot] : referees) {
        if (referee != nullptr) visit(*referee, *slot);
    }
}

void SoccerPitch::SaveAndSetPlayerRendPos() {
    interpolation = m_dSoccerPitchData.executionTime;
    // The logic positions are kept all the same; the bodies are drawn ahead of them only where
    // anybody looks at the frames. (The ball, drawn ahead in a replay, is followed by the camera,
    // whose view the match reads.)
    const bool drawn = engine::Application::FramesSeen();
    bodiesDrawnAhead_ = drawn;
    ForEachBodyAndSlot([this, drawn](Player& body, engine::Vector3& slot) {
        slot = body.Pos();
        if (drawn) body.SetPosition(slot + body.GetVelocity() * interpolation);
    });
    if (m_dMatchState.pitchReplay.isPlayingBack) {
        SoccerBall* ball = m_dSoccerPitchData.m_pBall;
        m_dSoccerPitchData.ballPosLinear = ball->GetPosition();
        ball->GetTransform().SetPosition(m_dSoccerPitchData.ballPosLinear + ball->GetVelocity() * interpolation);
    }
}

void SoccerPitch::ReadPlayerRealPos() {
    if (bodiesDrawnAhead_) ForEachBodyAndSlot([](Player& body, engine::Vector3& slot) { body.SetPosition(slot); });
    if (!m_dMatchState.pitchReplay.isPlayingBack) return;
    m_dSoccerPitchData.m_pBall->GetTransform().SetPosition(m_dSoccerPitchData.ballPosLinear);
}

void SoccerPitch::SavePlayerRealPos() {
    ForEachBodyAndSlot([](Player& body, engine::Vector3& slot) { slot = body.Pos(); });
}
