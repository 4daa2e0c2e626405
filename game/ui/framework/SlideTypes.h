#pragma once
// The motion of a carousel or kit switcher, and which of two kit pictures is in front.

enum class MoveState : int { Move_Left = 0, Move_Right = 1, Move_Stop = 2 };
enum class ShowWhichSide : int { Left = 0, Right = 1 };
