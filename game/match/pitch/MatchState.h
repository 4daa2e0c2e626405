#pragma once
// The values the whole match shares, one copyable record, grouped by the class whose code keeps
// them: the logic clock, the pitch's step length, restart and phase, the ball's logic positions,
// the sides' offside line, line spacing, difficulty and shot aim, and the user's joystick, which a
// replay snapshot keeps (MatchSnapshotValues); then what the instant replay itself runs on, which no
// snapshot keeps: the replay's flags, the recorded random draws, the per-step record and the
// decisions measured on bodies, each list with its read position.
//
// The pitch owns the running match's record; code with a pitch reaches it there, code without one
// (the ball's Pos, the screens, start-up, tests) through Current(). While no pitch runs, Current()
// is a process-wide record: a pitch being built takes its values over (what was written for the
// coming match before the pitch existed, such as the ball's logic position) and becomes current,
// and a released pitch leaves a fresh record current, so that the next match starts as the first
// of a process does.

#include "engine/core/Vector3.h"
#include "game/match/framework/LogicClock.h"
#include "game/match/framework/RecordedList.h"
#include "game/match/pitch/PitchState.h"
#include "game/match/replay/BodyRecords.h"
#include "game/match/replay/EveryFramData.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/RockMovePara.h"
#include "game/team/AttackLineStates.h"
#include "game/team/TeamColor.h"

// What a replay snapshot copies and restores.
struct MatchSnapshotValues {
    struct PitchPart {
        // The length of one logic step: the fixed step, or the frame's length when replays are off.
        float updateTime = ParamLoader::FrameUpdateTime;
        // The spot and the side of the restart after an offside (the team AI's offside test writes
        // them).
        engine::Vector3 soccerServePos;
        team_color soccerServeTeam = team_color::blue;
        team_color lastTouchTheSoccerTeam = team_color::blue;
        // The previous and current phase, written by SoccerPitch::ChangePitchState.
        pitch_state pitchPreviousState = pitch_state::GameStartState;
        pitch_state pitchCurrentState = pitch_state::GameStartState;
    };

    struct BallPart {
        // The logic position one logic step (or one SetPosition) earlier.
        engine::Vector3 m_vOldPos;
        // The ball's logic position, read everywhere as SoccerBall::Pos.
        engine::Vector3 m_vPosition;
        // Where the ball was judged out of play, and the last position in play before that.
        engine::Vector3 m_vOutPos;
        engine::Vector3 m_vNotOutPos;
        // The third of the pitch the ball is in: 1 at the left end, 2 in the middle, 3 at the right
        // end.
        int ballRegion = 2;
    };

    // Shared by both sides.
    struct TeamPart {
        // The z of the offside line found by the last offside test.
        float ZOffsidePos = 0.0f;
        // How the side in possession last spaced its lines.
        AttackLineStates attackLineState = AttackLineStates::AttackNormal;
        // The difficulty the match plays at (0 easy, 1 normal, 2 hard), read from the settings when
        // the match is built and whenever it resumes.
        int GameDifficulty = 2;
        // The last shot aim drawn.
        engine::Vector3 ShootTarget;
    };

    struct PlayerPart {
        // The one joystick record of the match, written by user control.
        RockMovePara rockPara;
    };

    LogicClock clock;
    PitchPart pitch;
    BallPart ball;
    TeamPart team;
    PlayerPart player;
};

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
    RangePart range;
    EveryFramePart everyFrame;
    BodyPart body;

    // The running match's record, or the process-wide one.
    static MatchState& Current() { return *current; }
    // Makes `state`, which takes over the current values, the current record.
    static void TakeOver(MatchState& state);
    // Makes the process-wide record current again, fresh (MatchState{}): nothing of `state` is
    // left for the next match; nothing when `state` is not current.
    static void HandBack(MatchState& state);

private:
    static MatchState processState;
    static MatchState* current;
};

// Inline, so that the framework's random source, which reads the record, links without the pitch.
inline MatchState MatchState::processState;
inline MatchState* MatchState::current = &MatchState::processState;
