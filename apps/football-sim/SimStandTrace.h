#pragma once
// football-sim's stand trace: every 25th logic step, once both sides have run and not during a
// replay, one JSON line with the step, the logic time, the ball as the roles read it and, for the
// blue and the red side, its half, its team state and the step that state was last entered, the z
// of its five lines and, for every outfield member, his slot, role, role class, role state and the
// step he entered it, his x base (now and at the last reset), his Z line (now and his own), his run
// offset, his stand point and where he is.
//
// The entered steps are watched at every logic step outside replays: a state counts as entered at
// the step it is first seen current (a replay puts the live states back as they were, so it moves
// none of them). States current when the match is built count as entered at step 0.

#include <string>
#include <typeindex>
#include <unordered_map>

#include "apps/football-sim/SimJsonLines.h"

class MyPlayerBase;
class OutfieldRoleView;
class SoccerPitch;
class SoccerTeam;

namespace footballsim {

class SimStandTrace {
public:
    static constexpr int kStepsBetweenLines = 25;

    // Lines go to `file` when it is not empty; false (with nothing written) when it cannot be
    // made.
    bool WriteTo(const std::string& file) { return lines_.WriteTo(file); }
    // Watches the match just built from now on, until the trace goes; nothing without a file.
    void Follow(const SoccerPitch& pitch);
    // Whether a line could not be written: the file is then incomplete.
    bool Failed() const { return lines_.Failed(); }
    void Flush() { lines_.Flush(); }
    ~SimStandTrace();

private:
    struct Entered {
        std::type_index state;
        int step;
    };

    void AfterSidesRan(const SoccerPitch& pitch);
    // Notes the side's team state and its outfield members' role states as entered at `step`
    // where they changed.
    void Watch(const SoccerTeam& side, int step);
    // Notes the owner's state as entered at `step` when it is not the one noted before.
    void WatchEntered(const void* owner, std::type_index state, int step);
    int EnteredStep(const void* owner) const;
    nlohmann::ordered_json Side(const SoccerTeam& side) const;
    nlohmann::ordered_json Member(const MyPlayerBase& member, const OutfieldRoleView& role) const;

    SimJsonLines lines_;
    std::unordered_map<const void*, Entered> entered_;
};

}  // namespace footballsim
