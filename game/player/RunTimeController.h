#pragma once
// How long a body may run at its sprint speeds. Each logic step it looks at the speed type its
// steering has chosen: a sprint spends the budget, a rest (standing, the slow run without the
// ball, a walk) refills it; the slow dribble does neither. A spent budget lowers the sprint to the
// matching slow speed at once, and no sprint is granted again until the body has rested
// m_dRestTimeToRetry seconds in all, counted across rests.

class Player;

class RunTimeController {
public:
    RunTimeController(Player* player, float maxCanRuntime, float retryRuntime, float retryRadioa);

    // One step of `time` seconds; the first thing of the body's step.
    void UpdateTime(float time);
    bool CanMaxRunning() const { return canMaxRun; }
    // Ends the sprint permission and lowers the steering's sprint to its slow speed.
    void SetStopMaxRunning();

    Player* m_pPlayer;
    // Seconds of sprint the budget holds, and those used.
    float m_dMaxCanRuntime;
    float m_dMaxCurrentRuntime = 0.0f;
    // Seconds of rest that refill the budget, and those counted (a new body starts 0.1 s in).
    float m_dRestTimeToRetry;
    float m_dCurrentRestTime = 0.1f;
    // Seconds of used sprint given back per second of rest.
    float m_dRetryRadio;
    bool canMaxRun = true;
};
