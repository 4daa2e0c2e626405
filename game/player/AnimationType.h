#pragma once
// The animation kinds the referees ask for. Added for the referees as a stand-in until the body's
// animation exists; the body's owner replaces it with the whole list (the values are the list's).

enum class animation_type : int {
    Null = 0,
    Run_idle = 1,
    Referee_CornerBallR = 60,
    Referee_EdgeBallR = 61,
    Referee_EdgeBallL = 62,
    Referee_TakeCard = 63,
    Referee_Offside = 64,
    Foul_Foul1 = 65,
    Foul_Foul2 = 66,
};
