#pragma once
// The phase of a referee's signal: running, waiting, playing its clip, done.

enum class RefereePlayAniStates : int { Running = 0, Wait = 1, PlayAnimation = 2, FinshAnimation = 3 };
