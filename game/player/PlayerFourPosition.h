#pragma once
// A footballer's line kind; the referees count as goalKeeper.

enum class PlayerFourPosition : int { forward = 0, halfback = 1, rearguard = 2, goalKeeper = 3 };
