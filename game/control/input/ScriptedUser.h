#pragma once
// A user on the match pad who plays by a fixed script, for headless runs of a match with the blue
// side under user control. In the tutorial match he answers each sub-state with the touch it
// waits for: A for the kick-off, the stick, letting go of it for the tutorial's turn, A for the
// pass, B for the shot, A to switch, B to slide and a tap on the screen to end the farewell. From
// the kick-off after it (from the first frame of a match without one) he holds the stick toward
// the goal his side attacks (toward the ball while his footballer is without it), clicks A every
// 1.5 s and B every 4 s of logic time, and swipes up the screen each time his footballer waits to
// take a penalty: a swipe as a hand makes it, drawn from his own generator (so that the match's
// draws stay as they are), 1 to 2 inches long at 3 to 8.6 inches a second, up to 45 degrees to
// either side and a little bent; so his penalties go in, wide, over or into the keeper's hands.
// The breaks are left to whoever runs the match.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vector3.h"

namespace engine {
class InputScript;
}  // namespace engine

class SoccerPitch;

class ScriptedUser {
public:
    // Taps on the screen go into `screen`, the input of the frames to come; his swipes are drawn
    // from `seed`.
    explicit ScriptedUser(engine::InputScript& screen, int32_t seed = 1) : screen_(screen), draw_(seed) {}

    // The pad's touches for the frame about to run of the match in play.
    void BeforeFrame();

private:
    void AnswerTheTutorial(const SoccerPitch& pitch);
    void PlayTheMatch(const SoccerPitch& pitch);
    static void HoldTheStick(const SoccerPitch& pitch);
    // The finger's points of a new swipe, one a frame (of `pitch`'s logic step) from its landing
    // to its lift.
    std::vector<engine::Vector2> DrawTheSwipe(const SoccerPitch& pitch);
    void Swipe();

    engine::InputScript& screen_;
    engine::Random draw_;
    // The logic time of the match pattern's next A and B, once it has begun.
    std::optional<float> nextA_;
    float nextB_ = 0.0f;
    // The swipe under way and its next frame; empty when there is none.
    std::vector<engine::Vector2> swipe_;
    size_t swipeFrame_ = 0;
};
