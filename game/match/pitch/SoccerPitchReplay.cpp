// The instant replay as the controller serves it: the phases' requests, taken off at the start of
// the next logic step; the per-step record of each step; and the replay's start and end, reported
// to the match's event log.
#include "engine/core/Log.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/replay/CurrentStateData.h"
#include "game/match/replay/SaveEveryFrameData.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"

namespace {

using M = UI_Manage_Message;

bool Showing(const UI_ScreenCreator* creator) { return creator != nullptr && creator->IsShowing(); }

}  // namespace

void SoccerPitch::ClearAllCurrentFrameData() {
    // A running replay reads the entries after its snapshot; the restart after it clears them.
    if (m_dMatchState.pitchReplay.isPlayingBack) return;
    CurrentStateData::ClearSavedFrameData(m_dMatchState);
}

bool SoccerPitch::HasFrameDataToPlayBack() const { return CurrentStateData::HasFrameData(m_dMatchState); }

void SoccerPitch::ShouldResumeCurrentFrameData() {
    DoubleTouchIsShowing = Showing(UI_DoubleTouch_Creator::GetInstance());
    PlayingUIIsShowing = Showing(UI_PlayingUI_Creator::GetInstance());
    if (DoubleTouchIsShowing) PitchPresentation::Screen(M::UMM_Hide_UIDoubleTouch, M::UMM_NULL);
    if (PlayingUIIsShowing) PitchPresentation::Screen(M::UMM_Hide_UIPlaying, M::UMM_NULL);
    PitchPresentation::Screen(M::UMM_NULL, M::UMM_Show_PlayingBack);
    m_dMatchState.pitchReplay.shouldResumeFrameDate = true;
}

void SoccerPitch::GiveUpPlayBack() {
    const MatchState::PitchReplayPart& replay = m_dMatchState.pitchReplay;
    const bool replayUnderWay = (replay.isPlayingBack && !liveStateBack_) || replay.shouldResumeFrameDate;
    if (!replayUnderWay || replay.shouldGiveUpResumFrameData) return;
    PitchPresentation::Fade(0.5f);
    ShowWhatTheReplayHid();
    PitchPresentation::HideArrow(*this);
    m_dMatchState.pitchReplay.shouldGiveUpResumFrameData = true;
}

void SoccerPitch::ShowWhatTheReplayHid() {
    PitchPresentation::Screen(M::UMM_Hide_PlayingBack, M::UMM_NULL);
    if (DoubleTouchIsShowing) PitchPresentation::Screen(M::UMM_NULL, M::UMM_Show_UIDoubleTouch);
    if (PlayingUIIsShowing) PitchPresentation::Screen(M::UMM_NULL, M::UMM_Show_UIPlaying);
}

void SoccerPitch::ServeSnapshotRequests() {
    if (m_dMatchState.pitchReplay.shouldSaveFrameDate) SaveCurrentFrameData();
    if (m_dMatchState.pitchReplay.shouldResumeFrameDate) ResumeFrameDataPlayBack();
    if (m_dMatchState.pitchReplay.shouldGiveUpResumFrameData) GiveUpPlayBackResumeData();
}

void SoccerPitch::SaveCurrentFrameData() {
    m_dMatchState.pitchReplay.shouldSaveFrameDate = false;
    // The replayed kicks ask again; their snapshots would replace the ones the replay came from.
    if (!m_dMatchState.pitchReplay.isPlayingBack) CurrentStateData::SaveCurrentFrameData(*this);
}

void SoccerPitch::ResumeFrameDataPlayBack() {
    m_dMatchState.pitchReplay.shouldResumeFrameDate = false;
    if (m_dMatchState.pitchReplay.isPlayingBack) return;
    const float liveTime = m_dMatchState.clock.LogicTime;
    if (!CurrentStateData::ResumeFrameData(*this)) {
        engine::Log::Warning("Replay: no snapshot is kept to replay from; play goes on");
        ShowWhatTheReplayHid();
        return;
    }
    replaySteps_ = 0;
    replayDiverged_ = false;
    liveStateBack_ = false;
    MatchEventLog::Report({"replay_start", {{"live_time", liveTime}}});
}

void SoccerPitch::GiveUpPlayBackResumeData() {
    m_dMatchState.pitchReplay.shouldGiveUpResumFrameData = false;
    if (!m_dMatchState.pitchReplay.isPlayingBack || liveStateBack_) return;
    if (!CurrentStateData::GiveUpResumeFrameData(*this)) return;
    liveStateBack_ = true;
    MatchEventLog::Report({"replay_end", {{"steps", replaySteps_}, {"diverged", replayDiverged_ ? 1 : 0}}});
}

void SoccerPitch::PlayBackOrRecordTheStep() {
    SoccerBall& ball = *m_dSoccerPitchData.m_pBall;
    if (!m_dMatchState.pitchReplay.isPlayingBack) {
        SaveEveryFrameData::SaveFrameInfo(m_dMatchState, ball);
        return;
    }
    // The live state is back: the rest of this step is live play, which the next restart records
    // afresh.
    if (liveStateBack_) return;
    ++replaySteps_;
    // Half a step short of the limit, so that float sums of the steps do not add one more.
    const float limit = LongestReplayOverrun - m_dMatchState.pitch.updateTime * 0.5f;
    if (SaveEveryFrameData::ResumeFrameInfo(m_dMatchState, ball) || SaveEveryFrameData::UsedUpFor(m_dMatchState) < limit) {
        return;
    }
    if (m_dMatchState.pitchReplay.shouldGiveUpResumFrameData) return;
    engine::Log::Warning("Replay: the replayed move has run 1 s past its recording; it is given up");
    replayDiverged_ = true;
    GiveUpPlayBack();
}

void SoccerPitch::ForgetTheReplays() {
    m_dMatchState.pitchReplay.isPlayingBack = false;
    m_dMatchState.pitchReplay.shouldSaveFrameDate = false;
    m_dMatchState.pitchReplay.shouldResumeFrameDate = false;
    m_dMatchState.pitchReplay.shouldGiveUpResumFrameData = false;
    replaySteps_ = 0;
    replayDiverged_ = false;
    liveStateBack_ = false;
    CurrentStateData::Reset(m_dMatchState);
}
