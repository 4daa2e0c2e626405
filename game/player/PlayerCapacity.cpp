/*
 * Derives a footballer's capacities from his attributes by linear formulas, in one pass at
 * construction.
 */
#include "game/player/PlayerCapacity.h"

#include "game/player/PlayerProperty.h"

// Attributes of 0 with a RunTimeConstant of 0.5 give the struct's defaults. Raising that constant
// to 0.75 lengthens the sprint from 4 to 10 and shortens the recovery from 4 to 3.
PlayerCapacity::PlayerCapacity(const PlayerProperty& property)
    : MaxSpeedDribble(5.0f * property.Speed + 3.0f),
      SlowSpeedDribble(4.0f * property.Speed + 2.0f),
      MaxSpeedRun(5.0f * property.Speed + 4.0f),
      SlowSpeedRun(4.0f * property.Speed + 3.0f),
      ShootPrecise(property.Shoot),
      ShootPower(property.Shoot),
      StealProbability(property.Defend),
      EffectDribbleRadio(property.Defend),
      GKPushBallProbability(property.GK),
      WantToDefendRadio(property.Defend),
      PassPrecise(property.Pass),
      PassPower(property.Pass),
      StrongPower(property.Power),
      ControlPower(property.Power),
      MaxSpeedRunTime((property.RunTimeConstant - 0.5f) * 24.0f + 4.0f),
      MaxSpeedResumeTime((0.75f - property.RunTimeConstant) * 4.0f + 3.0f),
      MaxSpeedIdleResumeSpeed(1.0f) {}
