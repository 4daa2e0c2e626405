#pragma once
// Added for Player; the owner fills it in.
// A footballer's side of the formation.

enum class StandLeftOrRight : int { Left = 0, Middle = 1, Right = 2 };
