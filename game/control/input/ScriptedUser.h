#pragma once
// A user on the match pad who plays by a fixed script, for headless runs of a match with the blue
// side under user control. In the tutorial match he answers each sub-state with the touch it
// waits for: A for the kick-off, the stick, letting go of it for the tutorial's turn, A for the
// pass, B for the shot, A to switch, B to slide and a tap on the screen to end the farewell. From
// the kick-off after it (from the first frame of a match without one) he holds the stick toward
// the goal his side attacks (toward the ball while his footballer is without it), clicks A every
// 1.5 s and B every 4 s of logic time, and swipes each time the penalty input begins. The breaks
// are left to whoever runs the match.

#include <optional>

namespace engine {
class InputScript;
}  // namespace engine

class SoccerPitch;

class ScriptedUser {
public:
    // Taps on the screen go into `screen`, the input of the frames to come.
    explicit ScriptedUser(engine::InputScript& screen) : screen_(screen) {}

    // The pad's touches for the frame about to run of the match in play.
    void BeforeFrame();

private:
    void AnswerTheTutorial(const SoccerPitch& pitch);
    void PlayTheMatch(const SoccerPitch& pitch);
    static void HoldTheStick(const SoccerPitch& pitch);
    void Swipe();

    engine::InputScript& screen_;
    // The logic time of the match pattern's next A and B, once it has begun.
    std::optional<float> nextA_;
    float nextB_ = 0.0f;
    // The frame of the swipe under way, or -1.
    int swipeFrame_ = -1;
    bool inPenaltyInput_ = false;
};
