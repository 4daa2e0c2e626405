#pragma once
// Added for Player; the owner fills it in.
// A footballer's capacities: the speeds, accuracies, probabilities and sprint times derived from
// his attributes. Until they are derived, every body runs as a player of no attributes and grade 0.

struct PlayerCapacity {
    float MaxSpeedDribble = 3.0f;
    float SlowSpeedDribble = 2.0f;
    float MaxSpeedRun = 4.0f;
    float SlowSpeedRun = 3.0f;
    float ShootPrecise = 0.0f;
    float ShootPower = 0.0f;
    float StealProbability = 0.0f;
    float EffectDribbleRadio = 0.0f;
    float GKPushBallProbability = 0.0f;
    float WantToDefendRadio = 0.0f;
    float PassPrecise = 0.0f;
    float PassPower = 0.0f;
    float StrongPower = 0.0f;
    float ControlPower = 0.0f;
    float MaxSpeedRunTime = 4.0f;
    float MaxSpeedResumeTime = 4.0f;
    float MaxSpeedIdleResumeSpeed = 1.0f;
};
