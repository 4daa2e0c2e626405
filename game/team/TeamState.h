#pragma once
// The phase a side's team state last recorded: what a footballer falls back to when his own
// behaviour ends, and what the keeper positions himself by. The restart states record the kick-off
// values for every set piece: attackKickOff for the side that takes it, defendKickOff for the other.

enum class team_state : int {
    gameStart = 0,
    gameOver = 1,
    defending = 2,
    attacking = 3,
    defendKickOff = 4,
    attackKickOff = 5,
    kickOut = 6,
    OpponentKickOut = 7,
    winScores = 8,
    loseScores = 9,
    OffsideShow = 10,
    SlidingFouled = 11,
};
