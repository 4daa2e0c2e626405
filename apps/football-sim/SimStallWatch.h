#pragma once
// football-sim's stall watch: at every logic step of the live match (not of a replay) it checks
// that the match moves on, and notes the first stall it sees:
// - a phase other than open play (and the end) lasting more than 60 s of logic time, each kick of
//   a shoot-out counting as a phase of its own;
// - the ball outside the pitch for more than 20 s of open play;
// - a footballer whose machine sits in one state (with the same hosted behaviour state) with the
//   ball within his reach for more than 20 s;
// - a position or velocity of the ball, a footballer or a referee, or a timer of the match, that is
//   not finite.
// The note names the phase, the step, the footballer and his state.

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

class MyPlayerBase;
class SoccerPitch;

namespace footballsim {

class SimStallWatch {
public:
    static constexpr float kLongestPhase = 60.0f;
    static constexpr float kLongestBallOut = 20.0f;
    static constexpr float kLongestStateWithTheBall = 20.0f;
    // The ball is within a footballer's reach this close to him on the pitch (m), at most this
    // high (m).
    static constexpr float kReach = 2.0f;
    static constexpr float kReachHeight = 2.5f;

    // Watches the match just built from now on, after whatever already follows its steps, until
    // Stop.
    void Follow(const SoccerPitch& pitch);
    // Starts afresh on the match just built, leaving the calls of Check to the caller.
    void Start(const SoccerPitch& pitch);
    // Stops watching, and everything that followed the steps with it.
    void Stop();
    ~SimStallWatch();
    // The first stall seen, or empty.
    const std::string& Stall() const { return stall_; }

    // One live logic step; what Follow has called at every step.
    void Check(const SoccerPitch& pitch);

private:
    struct Held {
        // False while the ball is out of his reach: nothing is held then.
        bool inReach = false;
        // None for no state.
        const std::type_info* state = nullptr;
        const std::type_info* hosted = nullptr;
        float since = 0.0f;
    };

    // What is not finite, or null.
    const char* NotFinite(const SoccerPitch& pitch) const;
    // The footballer who has sat in one state with the ball too long, or none.
    const MyPlayerBase* StuckWithTheBall(const SoccerPitch& pitch);
    // `role` says what the named footballer has to do with the stall.
    void NoteStall(const SoccerPitch& pitch, const std::string& what, const MyPlayerBase* footballer,
                   const char* role);

    std::string stall_;
    // Logic time of the live steps watched.
    float watched_ = 0.0f;
    int phase_ = -1;
    // The shoot-out's kick, during a shoot-out.
    int kick_ = 0;
    float phaseSince_ = 0.0f;
    float ballInSince_ = 0.0f;
    // The footballers with the ball within their reach and what they hold since (a footballer out
    // of reach holds nothing): a few at a time.
    std::vector<std::pair<const MyPlayerBase*, Held>> held_;
};

}  // namespace footballsim
