#pragma once
// The values the whole match shares, one copyable record, grouped by the class whose code keeps
// them: the logic clock, the pitch's step length, restart and phase, the ball's logic positions,
// the sides' offside line, line spacing, difficulty and shot aim, and the user's joystick, which a
// replay snapshot keeps (MatchSnapshotValues); then what the instant replay itself runs on, which no
// snapshot keeps: the replay's flags, the recorded random draws, the per-step record and the
// decisions measured on bodies, each list with its read position, and the snapshots themselves;
// and the registry of the match's entities and the telegrams' dispatcher with the match's sides.
//
// The pitch owns the running match's record; code with a pitch reaches it there, code without one
// (the ball's Pos, the screens, start-up, tests) through Current(). While no pitch runs, Current()
// is a process-wide record: a pitch being built takes its values over (what was written for the
// coming match before the pitch existed, such as the ball's logic position) and becomes current,
// and a released pitch leaves a fresh record current, so that the next match starts as the first
// of a process does.

#include <vector>

#include "game/control/input/InputPool.h"
#include "game/match/framework/EntityManager.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/HeldValue.h"
#include "game/match/framework/RecordedList.h"
#include "game/match/pitch/MatchSnapshotValues.h"
#include "game/match/replay/BodyRecords.h"
#include "game/match/replay/EveryFramData.h"
#include "game/team/SupportSpot.h"

struct CurrentStateValues;

struct MatchState : MatchSnapshotValues {
    // The instant replay's flags, kept by the pitch.
    struct PitchReplayPart {
        // An instant replay is running: match logic takes recorded values instead of fresh ones.
        bool isPlayingBack = false;
        // Snapshot requests, served at the start of the next logic step.
        bool shouldSaveFrameDate = false;
        bool shouldResumeFrameDate = false;
        bool shouldGiveUpResumFrameData = false;
        // A logic step or the match's build is running (the random source warns of draws outside).
        bool runningMatchLogic = false;
    };

    // The random source's recorded draws and read positions.
    struct RangePart {
        RecordedList<float> randomFloat;
        RecordedList<int> randomInt;
        int randomFloatCurrentIndex = 0;
        int randomIntCurrentIndex = 0;
    };

    // The per-step record of the ball and the input.
    struct EveryFramePart {
        // The read position during a replay.
        int CurrentFrameNumber = 0;
        RecordedList<EveryFramData> everyFrameList;
        // The logic time the entries ran out at in this replay, or below 0 while they last.
        float usedUpAt = -1.0f;
    };

    // The decisions measured on animated bodies.
    struct BodyPart {
        RecordedList<BoolDataRelativeToBody> m_dDataRelativeToBody;
        int m_dBoolDataRelativeToBodyIndex = 0;
        RecordedList<Vec3DataRelativeToBody> m_dVec3DataRelativeToBody;
        int m_dVec3DataRelativeToBodyIndex = 0;
    };

    PitchReplayPart pitchReplay;
    // The user's input of the current logic step (control/input/InputPool.h).
    InputPool inputPool;

    // Kept by user control.
    struct ControlPlayerPart {
        // The strength of the pending pass, 0 to 1: A's hold time over its longest.
        float progress = 0.0f;
    };

    // The switches of the controlled player's markers, set by the pitch states when a restart
    // begins and ends.
    struct PlayingControlPart {
        bool canShowArrow = true;
        bool canShowPlayerName = true;
        bool canShowPressButtonProgress = true;
    };

    // The support spots of the half at the left end (z < 0) and at the right end, built with the
    // pitch; each evaluation rewrites the scores of the list it scores.
    struct SupportSpotPart {
        std::vector<SupportSpot> m_LeftSpots;
        std::vector<SupportSpot> m_RightSpots;
    };

    ControlPlayerPart controlPlayer;
    PlayingControlPart playingControl;
    SupportSpotPart supportSpot;
    RangePart range;
    EveryFramePart everyFrame;
    BodyPart body;
    // The replay's snapshots, made when a match first keeps one (replay/CurrentStateValues.h).
    HeldValue<CurrentStateValues> currentState;
    // The match's entities by id and the telegrams' sides: the framework reaches the current
    // record's through EntityManager::GetInstance() and MessageDispatcher::GetInstance().
    EntityManager entityManager;
    MessageDispatcher messageDispatcher;

    // The running match's record, or the process-wide one.
    static MatchState& Current() { return *current; }
    // Whether a pitch's record is current (a match is built), not the process-wide one.
    static bool PitchRuns() { return current != &processState; }
    // Makes `state`, which takes over the current values, the current record.
    static void TakeOver(MatchState& state);
    // Makes the process-wide record current again, fresh (MatchState{}): nothing of `state` is
    // left for the next match, neither entities nor sides; nothing when `state` is not current.
    static void HandBack(MatchState& state);

private:
    // Points the framework's clock, registry and dispatcher at `state`'s and makes it current.
    static void MakeCurrent(MatchState& state);

    static MatchState processState;
    static MatchState* current;
};

// Inline, so that the framework's random source, which reads the record, links without the pitch.
inline MatchState MatchState::processState;
inline MatchState* MatchState::current = &MatchState::processState;
