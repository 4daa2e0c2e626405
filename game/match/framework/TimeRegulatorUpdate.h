#pragma once
// A timer with its own clock, which moves only as much as its owner feeds it through UpdateTime.
// Restarting sets both its start and its clock to the current logic time.

class TimeRegulatorUpdate {
public:
    TimeRegulatorUpdate();

    void UpdateTime(float time) { m_dCurrentTime += time; }
    bool IsTimeEnd() const { return m_dCurrentTime - m_dStartTime >= m_dWaitTime; }
    // Starts a wait of `waitTime` seconds of fed time.
    void SetTimeRegualatorTime(float waitTime);
    // Starts the same wait again.
    void ResetTimeRegualator();

private:
    float m_dWaitTime = 0.0f;
    float m_dStartTime;
    float m_dCurrentTime = 0.0f;
};
