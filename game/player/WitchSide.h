#pragma once
// A side of the body: a preferred foot, or the side of a header.

enum class WitchSide : int { left = 0, right = 1 };
