#pragma once
// What a footballer can do, derived from his attributes: running speeds with and without the
// ball (m/s), shot, pass and tackle qualities (0..1) and his sprint stamina (s). Every speed,
// accuracy and probability rule of the match reads these.

struct PlayerProperty;

struct PlayerCapacity {
    PlayerCapacity() = default;
    explicit PlayerCapacity(const PlayerProperty& property);

    float MaxSpeedDribble = 0.0f;
    float SlowSpeedDribble = 0.0f;
    float MaxSpeedRun = 0.0f;
    float SlowSpeedRun = 0.0f;
    float ShootPrecise = 0.0f;
    float ShootPower = 0.0f;
    float StealProbability = 0.0f;
    // Kept with the others; no rule reads it.
    float EffectDribbleRadio = 0.0f;
    float GKPushBallProbability = 0.0f;
    float WantToDefendRadio = 0.0f;
    float PassPrecise = 0.0f;
    float PassPower = 0.0f;
    // Kept with the others; no rule reads it.
    float StrongPower = 0.0f;
    float ControlPower = 0.0f;
    float MaxSpeedRunTime = 0.0f;
    float MaxSpeedResumeTime = 0.0f;
    float MaxSpeedIdleResumeSpeed = 0.0f;
};
