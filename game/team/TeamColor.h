#pragma once
// A side of the match by its colour: blue is the user's side, red the computer's. A side is driven
// by the computer when its colour is red.

enum class team_color : int { blue = 0, red = 1 };
