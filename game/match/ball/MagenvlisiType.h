#pragma once
// The side a curving ball bends to; MT_null is a straight ball.

enum class MagenvlisiType : int { MT_left = 0, MT_right = 1, MT_null = 2 };
