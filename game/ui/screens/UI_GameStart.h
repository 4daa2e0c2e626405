#pragma once
// The line-up card shown before the kick-off. The walk-on sets which side the next show presents.

enum class ShowWhichTeam : int { ShowMyTeam = 0, ShowOppsTeam = 1 };

class UI_GameStart {
public:
    static inline ShowWhichTeam showWhichTeam = ShowWhichTeam::ShowMyTeam;
};
