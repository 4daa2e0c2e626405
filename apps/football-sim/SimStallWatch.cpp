/*
 * Detects a match that no longer moves on and describes the first such moment in one line of text.
 * Follow hooks Check into the pitch's step callback; Check adds the step to its own clock,
 * watched_, and compares that clock with the times at which the phase began, the ball was last in
 * and a footballer's state was first held. Start must come before the first Check, since it ties
 * those times to the new match. Once a stall is noted, Check does nothing until the next Start.
 */
#include "apps/football-sim/SimStallWatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "apps/football-sim/SimTypeName.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/PitchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace footballsim {

namespace {

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The edges count as inside and the height is ignored. A NaN coordinate fails the comparisons, so
// such a ball counts as outside.
bool BallOnThePitch() {
    const engine::Vector3 ball = SoccerBall::Pos();
    return ball.x >= GameRegion::pitchLeftBottom.x && ball.x <= GameRegion::pitchRightTop.x &&
           ball.z >= GameRegion::pitchLeftBottom.z && ball.z <= GameRegion::pitchRightTop.z;
}

// The ball close enough for the footballer to play it with his feet or, as a keeper, his hands.
bool WithinReach(const MyPlayerBase& footballer, const engine::Vector3& ball) {
    // Compares squares to spare a root: offsets 1 and 1 give 2, within 4, while 2 and 1 give 5,
    // out of reach. The height tested is the ball's own y, not its height relative to the
    // footballer.
    const engine::Vector3 offset = footballer.Pos() - ball;
    return offset.x * offset.x + offset.z * offset.z <= SimStallWatch::kReach * SimStallWatch::kReach &&
           ball.y <= SimStallWatch::kReachHeight;
}

// The type is kept rather than the state object: a type_info lives as long as the program, so a
// hold can still be compared after the machine has dropped that state.
const std::type_info* HostedState(const MyPlayerBase& footballer) {
    const auto& machine = footballer.m_dMyPlayerBaseData.m_pSubMathchine;
    const State<MyPlayerBase>* state = machine != nullptr ? machine->GetCurrentState() : nullptr;
    return state != nullptr ? &typeid(*state) : nullptr;
}

// Compares the type_info objects, not their addresses, which the language does not promise to be
// the same for one type. No state equals only no state.
bool SameState(const std::type_info* a, const std::type_info* b) {
    return a == nullptr || b == nullptr ? a == b : *a == *b;
}

std::string StateName(const std::type_info* state) { return state != nullptr ? DeclaredName(*state) : "none"; }

// Blue comes before red and slots run upwards; the searches below that keep their first match
// depend on this order.
template <class Visit>
void ForEachFootballer(const SoccerPitch& pitch, Visit visit) {
    for (const SoccerTeam* side : {pitch.GetBlueTeam(), pitch.GetRedTeam()}) {
        const std::vector<MyPlayerBase*>& members = side->GetMembers();
        for (size_t slot = 0; slot < members.size(); ++slot) visit(*side, slot, *members[slot]);
    }
}

// "blue footballer 12 (slot 3) in state ChaseBallState, hosting DribbleState".
std::string Described(const SoccerPitch& pitch, const MyPlayerBase& footballer) {
    // Stays as the text for a footballer who is in neither side's members.
    std::string text = "a footballer";
    ForEachFootballer(pitch, [&](const SoccerTeam& side, size_t slot, const MyPlayerBase& member) {
        if (&member != &footballer) return;
        text = MatchEventLog::SideName(side.Color()) + " footballer " +
               std::to_string(member.m_dMyPlayerBaseData.m_PlayerInfo.playerID) + " (slot " + std::to_string(slot) +
               ")";
    });
    text += " in state " + StateName(footballer.CurrentStateType());
    if (const std::type_info* hosted = HostedState(footballer)) text += ", hosting " + StateName(hosted);
    return text;
}

// On equal distances the first one visited stays. A distance that is NaN or infinite never
// compares as less, so a ball that is not finite gives null, and NoteStall then names nobody.
const MyPlayerBase* NearestToTheBall(const SoccerPitch& pitch) {
    const MyPlayerBase* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    ForEachFootballer(pitch, [&](const SoccerTeam&, size_t, const MyPlayerBase& member) {
        const engine::Vector3 offset = member.Pos() - SoccerBall::Pos();
        const float distance = offset.x * offset.x + offset.z * offset.z;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &member;
        }
    });
    return nearest;
}

}  // namespace

void SimStallWatch::Follow(const SoccerPitch& pitch) {
    Start(pitch);
    // The earlier callback is copied into the lambda before the assignment replaces it, so both
    // run, the earlier one first and during replays too. The lambda holds a bare pointer to this
    // watch, which must therefore stay in place while it is hooked.
    SoccerPitch::AfterSidesRan = [this, followed = SoccerPitch::AfterSidesRan](const SoccerPitch& stepped) {
        if (followed) followed(stepped);
        if (!stepped.m_dMatchState.pitchReplay.isPlayingBack) Check(stepped);
    };
}

void SimStallWatch::Start(const SoccerPitch& pitch) {
    stall_.clear();
    watched_ = 0.0f;
    // Taking the phase from the pitch lets the phase the match is built in count from time 0.
    phase_ = static_cast<int>(pitch.m_dMatchState.pitch.pitchCurrentState);
    kick_ = 0;
    phaseSince_ = 0.0f;
    ballInSince_ = 0.0f;
    // The entries point at footballers of the match watched before.
    held_.clear();
}

void SimStallWatch::Stop() { SoccerPitch::AfterSidesRan = nullptr; }

// The callback would otherwise keep calling through a pointer to a destroyed watch.
SimStallWatch::~SimStallWatch() { Stop(); }

void SimStallWatch::Check(const SoccerPitch& pitch) {
    // Keeps the first stall from being overwritten by its consequences.
    if (!stall_.empty()) return;
    watched_ += pitch.m_dMatchState.pitch.updateTime;
    const pitch_state phase = pitch.m_dMatchState.pitch.pitchCurrentState;
    // Each kick of a shoot-out is a phase of its own: the shoot-out as a whole may last minutes.
    const int kick = phase == pitch_state::GamePenaltyShootout
                         ? pitch.m_dSoccerPitchData.m_dFoulParameter.CurrentPenaltyShootoutNumber
                         : 0;
    // A new kick restarts the phase time although the phase stays the same: kicks 1 and 2 lasting
    // 40 s each pass, where 80 s together would exceed the 60.
    if (static_cast<int>(phase) != phase_ || kick != kick_) {
        phase_ = static_cast<int>(phase);
        kick_ = kick;
        phaseSince_ = watched_;
    }
    const bool openPlay = phase == pitch_state::GamePlaying;
    // Moves along with the clock except while the ball is out in open play, so one unbroken spell
    // is measured: a ball that leaves at 100 s is a stall once the clock passes 120 s.
    if (!openPlay || BallOnThePitch()) ballInSince_ = watched_;
    // Holds the longest of the texts below, 83 characters and the closing zero; snprintf would cut
    // a longer one short.
    char longer[96];
    // Comes first because NaN spoils the later tests: a NaN ball would be reported 20 s later as
    // being outside the pitch. StuckWithTheBall can come last without missing a step of its holds,
    // since any earlier branch ends the watch.
    if (const char* notFinite = NotFinite(pitch)) {
        NoteStall(pitch, std::string(notFinite) + " is not finite", NearestToTheBall(pitch), "nearest the ball");
    } else if (!openPlay && phase != pitch_state::GameOver && watched_ - phaseSince_ > kLongestPhase) {
        std::snprintf(longer, sizeof longer, "the phase has lasted more than %.0f s", kLongestPhase);
        NoteStall(pitch, longer, NearestToTheBall(pitch), "nearest the ball");
    } else if (watched_ - ballInSince_ > kLongestBallOut) {
        std::snprintf(longer, sizeof longer, "the ball has been outside the pitch for more than %.0f s of open play",
                      kLongestBallOut);
        NoteStall(pitch, longer, NearestToTheBall(pitch), "nearest the ball");
    } else if (const MyPlayerBase* stuck = StuckWithTheBall(pitch)) {
        std::snprintf(longer, sizeof longer, "a footballer has sat in one state with the ball within his reach for more "
                      "than %.0f s", kLongestStateWithTheBall);
        NoteStall(pitch, longer, stuck, "the footballer");
    }
}

// Returns string literals, so the caller may keep the pointer. When several values are bad, the
// order of the tests decides which is named: ball, clock, footballers, referees.
const char* SimStallWatch::NotFinite(const SoccerPitch& pitch) const {
    const SoccerPitchData& match = pitch.m_dSoccerPitchData;
    if (!Finite(SoccerBall::Pos()) || (match.m_pBall != nullptr && !Finite(match.m_pBall->GetVelocity())))
        return "the ball's position or velocity";
    const GameTimeController& clock = match.gameTimeControl;
    for (const float timer : {pitch.m_dMatchState.clock.LogicTime, clock.currentRunSumTime, clock.HalfAddTime,
                              clock.SecondHalfAddTime}) {
        if (!std::isfinite(timer)) return "the match clock";
    }
    const auto moving = [](const Player* body) { return Finite(body->Pos()) && Finite(body->GetVelocity()); };
    // A return inside the visitor would leave just that visit, so the result is carried out in a
    // flag.
    bool footballers = true;
    ForEachFootballer(pitch, [&](const SoccerTeam&, size_t, const MyPlayerBase& member) {
        if (member.Body() != nullptr && !moving(member.Body())) footballers = false;
    });
    if (!footballers) return "a footballer's position or velocity";
    for (const Player* referee : {match.m_pLeftTopJudger, match.m_pRightDownJuder, match.m_pMainJuder}) {
        if (referee != nullptr && !moving(referee)) return "a referee's position or velocity";
    }
    return nullptr;
}

// Visits the remaining footballers even after finding one, because the visit also updates their
// holds. The first found is returned.
const MyPlayerBase* SimStallWatch::StuckWithTheBall(const SoccerPitch& pitch) {
    const MyPlayerBase* stuck = nullptr;
    const bool watchedPhase = pitch.m_dMatchState.pitch.pitchCurrentState != pitch_state::GameOver;
    const engine::Vector3& ball = pitch.m_dMatchState.ball.m_vPosition;
    ForEachFootballer(pitch, [&](const SoccerTeam&, size_t, const MyPlayerBase& member) {
        auto entry = std::find_if(held_.begin(), held_.end(), [&](const auto& e) { return e.first == &member; });
        // Out of reach (most footballers, most steps) the states are not even read: the hold
        // starts again at the next step within reach, whatever state he is in then.
        if (!watchedPhase || !WithinReach(member, ball)) {
            if (entry != held_.end()) held_.erase(entry);
            return;
        }
        // Uses the iterator insert returns, since growing the vector may move its elements.
        if (entry == held_.end()) entry = held_.insert(held_.end(), {&member, Held{}});
        Held& held = entry->second;
        const std::type_info* state = member.CurrentStateType();
        const std::type_info* hosted = HostedState(member);
        // A fresh entry has inReach false and so starts its hold here. A change of either the
        // state or the hosted state restarts it: held since 50 s, it is a stall once the clock
        // passes 70 s.
        if (!held.inReach || !SameState(held.state, state) || !SameState(held.hosted, hosted)) {
            held = Held{true, state, hosted, watched_};
        } else if (stuck == nullptr && watched_ - held.since > kLongestStateWithTheBall) {
            stuck = &member;
        }
    });
    return stuck;
}

// The buffer limits just the step, time and phase; the reason and the footballer are appended as
// strings and are not cut.
void SimStallWatch::NoteStall(const SoccerPitch& pitch, const std::string& what, const MyPlayerBase* footballer,
                              const char* role) {
    char where[160];
    std::snprintf(where, sizeof where, "stall at step %d (%.2f s of logic time), phase %s: ", pitch.StepsRun(),
                  pitch.m_dMatchState.clock.LogicTime, PitchStateName(pitch.m_dMatchState.pitch.pitchCurrentState));
    stall_ = where + what;
    if (footballer != nullptr) stall_ += "; " + std::string(role) + ": " + Described(pitch, *footballer);
}

}  // namespace footballsim
