/*
 * Turns the steering's current speed type into two counters, sprint used and rest taken, and flips
 * the sprint permission when one of them reaches its limit. UpdateTime feeds the counters and
 * calls SetStopMaxRunning once the budget is spent. A body without steering counts nothing.
 */
#include "game/player/RunTimeController.h"

#include <algorithm>

#include "game/player/Player.h"

RunTimeController::RunTimeController(Player* player, float maxCanRuntime, float retryRuntime, float retryRadioa)
    : m_pPlayer(player),
      m_dMaxCanRuntime(maxCanRuntime),
      m_dRestTimeToRetry(retryRuntime),
      m_dRetryRadio(retryRadioa) {}

void RunTimeController::UpdateTime(float time) {
    const std::optional<MySteeringBehaviors>& steering = m_pPlayer->m_dPlayerData.steering;
    if (!steering) return;
    switch (steering->m_dMySteeringBehaviorsData.m_pCurrentSpeedType) {
        case SpeedType::Null:
        case SpeedType::SlowSpeedRunWithoutBall:
        case SpeedType::Walk:
            m_dCurrentRestTime += time;
            // Used sprint shrinks during a rest that is still too short: at a rate of 0.5, two
            // seconds give back one.
            m_dMaxCurrentRuntime = std::max(0.0f, m_dMaxCurrentRuntime - m_dRetryRadio * time);
            if (m_dCurrentRestTime >= m_dRestTimeToRetry) {
                m_dCurrentRestTime = 0.0f;
                canMaxRun = true;
                m_dMaxCurrentRuntime = 0.0f;
            }
            break;
        case SpeedType::MaxSpeedRunWithBall:
        case SpeedType::MaxSpeedRunWithoutBall:
            m_dMaxCurrentRuntime += time;
            if (m_dMaxCurrentRuntime >= m_dMaxCanRuntime) SetStopMaxRunning();
            break;
        case SpeedType::SlowSpeedRunWithBall:
            break;
    }
}

void RunTimeController::SetStopMaxRunning() {
    canMaxRun = false;
    // Rest counted before this point is dropped, so the full rest is due from here.
    m_dCurrentRestTime = 0.0f;
    std::optional<MySteeringBehaviors>& steering = m_pPlayer->m_dPlayerData.steering;
    if (steering) steering->SetCurrentMaxSpeed(true, SpeedType::Null);
}
