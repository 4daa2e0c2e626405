#pragma once
// The per-step record of the replay: at the start of every live logic step the ball's state and
// the input flags are appended, and a replay plays them back, step by step, from the position a
// snapshot set, so that the ball (moved by the physics between steps) and the input come out as
// they did live. Recorded only while replays are enabled.
//
// A replay that runs on past its recording gets a free ball and cleared input flags each step;
// the logic time it ran out at is kept, so the step loop can give an endless replay up.

class SoccerBall;
struct MatchState;

// The entries, the read position and the time they ran out live in the match's record
// (MatchState::everyFrame), with the input flags they keep (MatchState::inputPool).

class SaveEveryFrameData {
public:
    // Appends the ball's state and the input flags of this step.
    static void SaveFrameInfo(MatchState& match, SoccerBall& ball);
    // Plays the entry at the read position back (ball position and velocity, input flags) and
    // advances: true. Once the entries are used up the input flags are cleared instead: false.
    static bool ResumeFrameInfo(MatchState& match, SoccerBall& ball);
    // A restore moves the read position.
    static void ReadFrom(MatchState& match, int position);
    // Logic seconds since the entries ran out in this replay; 0 while they last.
    static float UsedUpFor(const MatchState& match);
};
