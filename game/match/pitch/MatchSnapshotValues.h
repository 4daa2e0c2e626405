#pragma once
// The part of the match's record a replay snapshot copies and restores: the logic clock, the
// pitch's step length, restart and phase, the ball's logic positions, the sides' offside line, line
// spacing, difficulty and shot aim, and the user's joystick. MatchState (MatchState.h) builds on it.

#include "engine/core/Vector3.h"
#include "game/match/framework/LogicClock.h"
#include "game/match/pitch/PitchState.h"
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
