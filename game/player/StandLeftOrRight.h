#pragma once
// The side of the pitch a role stands on, seen along its line.

enum class StandLeftOrRight : int { Left = 0, Middle = 1, Right = 2 };
