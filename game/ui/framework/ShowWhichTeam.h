#pragma once
// Which side the line-up card presents: the user's team or the opponent.

enum class ShowWhichTeam : int { ShowMyTeam = 0, ShowOppsTeam = 1 };
