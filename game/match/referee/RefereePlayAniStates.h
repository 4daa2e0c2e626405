#pragma once
// The phase of a referee's signal, kept in the referee's record.

enum class RefereePlayAniStates : int { Running = 0, Wait = 1, PlayAnimation = 2, FinshAnimation = 3 };
