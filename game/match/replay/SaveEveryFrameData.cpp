#include "game/match/replay/SaveEveryFrameData.h"

#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"

void SaveEveryFrameData::SaveFrameInfo(SoccerBall& ball) {
    MatchState::Current().everyFrame.everyFrameList.Append(
        {ball.GetPosition(), ball.GetVelocity(), InputPoolSave::Take()});
}

bool SaveEveryFrameData::ResumeFrameInfo(SoccerBall& ball) {
    MatchState& match = MatchState::Current();
    MatchState::EveryFramePart& record = match.everyFrame;
    const EveryFramData* entry = record.everyFrameList.At(record.CurrentFrameNumber);
    if (entry == nullptr) {
        if (record.usedUpAt < 0.0f) record.usedUpAt = match.clock.LogicTime;
        InputPoolSave{}.ResumeInputPool();
        return false;
    }
    ball.SetPosition(entry->ballPos);
    ball.SetVelocity(entry->ballVelocity);
    entry->inputPoolSave.ResumeInputPool();
    ++record.CurrentFrameNumber;
    return true;
}

void SaveEveryFrameData::ReadFrom(int position) {
    MatchState::EveryFramePart& record = MatchState::Current().everyFrame;
    record.CurrentFrameNumber = position;
    record.usedUpAt = -1.0f;
}

float SaveEveryFrameData::UsedUpFor() {
    const MatchState& match = MatchState::Current();
    const float usedUpAt = match.everyFrame.usedUpAt;
    return usedUpAt < 0.0f ? 0.0f : match.clock.LogicTime - usedUpAt;
}

void SaveEveryFrameData::Clear() { MatchState::Current().everyFrame = MatchState::EveryFramePart{}; }
