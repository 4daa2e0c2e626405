#pragma once
// The half a side defends: left defends z < 0 and attacks toward +z, right defends z > 0 and
// attacks toward -z.

enum class team_region : int { left = 0, right = 1 };
