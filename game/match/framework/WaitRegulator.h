#pragma once
// What the wait timers share: a wait, the time it started and whether it runs, tested as
// elapsed >= wait in single precision on whichever clock the timer reads. Equality counts as
// elapsed, so a wait of 0 or less is over at the first test after it starts.

class WaitRegulator {
public:
    void DisableRegulator() { enable = false; }

protected:
    WaitRegulator(float waitTime, float startTime, bool enabled)
        : m_dWaitTime(waitTime), m_dStartTime(startTime), enable(enabled) {}

    bool IsOverAt(float now) const { return enable && now - m_dStartTime >= m_dWaitTime; }
    void StartAt(float now) {
        m_dStartTime = now;
        enable = true;
    }

    float m_dWaitTime;
    float m_dStartTime;
    bool enable;
};
