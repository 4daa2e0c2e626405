#include "game/match/replay/SaveEveryFrameData.h"

#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"

void SaveEveryFrameData::SaveFrameInfo(SoccerBall& ball) {
    everyFrameList.Append({ball.GetPosition(), ball.GetVelocity(), InputPoolSave::Take()});
}

bool SaveEveryFrameData::ResumeFrameInfo(SoccerBall& ball) {
    const EveryFramData* entry = everyFrameList.At(CurrentFrameNumber);
    if (entry == nullptr) {
        if (usedUpAt < 0.0f) usedUpAt = MatchState::Current().clock.LogicTime;
        InputPoolSave{}.ResumeInputPool();
        return false;
    }
    ball.SetPosition(entry->ballPos);
    ball.SetVelocity(entry->ballVelocity);
    entry->inputPoolSave.ResumeInputPool();
    ++CurrentFrameNumber;
    return true;
}

void SaveEveryFrameData::ReadFrom(int position) {
    CurrentFrameNumber = position;
    usedUpAt = -1.0f;
}

float SaveEveryFrameData::UsedUpFor() {
    return usedUpAt < 0.0f ? 0.0f : MatchState::Current().clock.LogicTime - usedUpAt;
}

void SaveEveryFrameData::Clear() {
    everyFrameList.Clear();
    ReadFrom(0);
}
