/*
 * Keeps ball position, velocity and input pool together as one entry, and puts all three back from
 * the entry at the read position. ReadFrom belongs before each replay, because it also clears the
 * run-out time.
 */
#include "game/match/replay/SaveEveryFrameData.h"

#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"

void SaveEveryFrameData::SaveFrameInfo(MatchState& match, SoccerBall& ball) {
    match.everyFrame.everyFrameList.Append({ball.GetPosition(), ball.GetVelocity(), InputPoolSave{match.inputPool}});
}

bool SaveEveryFrameData::ResumeFrameInfo(MatchState& match, SoccerBall& ball) {
    MatchState::EveryFramePart& record = match.everyFrame;
    const EveryFramData* entry = record.everyFrameList.At(record.CurrentFrameNumber);
    if (entry == nullptr) {
        // Negative means not yet run out. The first miss alone sets the time: stamped at 12.0,
        // UsedUpFor gives 0.4 once LogicTime is 12.4.
        if (record.usedUpAt < 0.0f) record.usedUpAt = match.clock.LogicTime;
        match.inputPool = InputPool{};
        return false;
    }
    ball.SetPosition(entry->ballPos);
    ball.SetVelocity(entry->ballVelocity);
    match.inputPool = entry->inputPoolSave;
    ++record.CurrentFrameNumber;
    return true;
}

void SaveEveryFrameData::ReadFrom(MatchState& match, int position) {
    MatchState::EveryFramePart& record = match.everyFrame;
    record.CurrentFrameNumber = position;
    record.usedUpAt = -1.0f;
}

float SaveEveryFrameData::UsedUpFor(const MatchState& match) {
    const float usedUpAt = match.everyFrame.usedUpAt;
    return usedUpAt < 0.0f ? 0.0f : match.clock.LogicTime - usedUpAt;
}
