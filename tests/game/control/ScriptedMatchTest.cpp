// Whole matches with the blue side under user control, fed a fixed script of touches: the stick
// held toward the opponents' goal, A every 1.5 s, B every 4 s and a swipe at every penalty; the
// breaks are resumed as the simulator resumes them. Each seed's match reaches its end with no NaN
// and no restart left waiting, and plays the same twice.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Screen.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/input/InputPool.h"
#include "game/control/input/InputTouch.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/Goal.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/ui/screens/UI_GamePause.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A phase that waits for a taker: none may last longer than this (logic seconds).
constexpr float kLongestRestart = 30.0f;
constexpr int kMostFrames = 40 * 60 * 32;

bool IsRestart(pitch_state phase) {
    switch (phase) {
        case pitch_state::GameMiddleReserve:
        case pitch_state::GameEdgeReserve:
        case pitch_state::GameCornerReserve:
        case pitch_state::GameGoalReserve:
        case pitch_state::GameIndirectFreeKick:
        case pitch_state::GamePenalties:
            return true;
        default:
            return false;
    }
}

struct MatchEnd {
    bool over = false;
    bool finite = true;
    float longestRestart = 0.0f;
    // Score, logic time and the restarts in order: equal for equal seeds.
    std::string summary;
};

class ScriptedMatchTest : public PhaseTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {}
    void TearDown() override {
        InputTouch::touchCount = 0;
        PlayerData::rockPara = {};
        SoccerPitch::ComputerDrivesBothSides = true;
        PhaseTest::TearDown();
    }

    MatchEnd Play(int seed) {
        SoccerPitch::ComputerDrivesBothSides = false;
        engine::HeadlessBackend::MakeReproducible(seed);
        StartMatch(kStep, false);
        events.clear();
        MatchEnd end;
        std::ostringstream restarts;
        float restartSince = -1.0f;
        float nextA = 1.5f;
        float nextB = 4.0f;
        int swipeFrame = -1;
        bool inPenaltyInput = false;
        for (int frame = 0; frame < kMostFrames; ++frame) {
            const pitch_state phase = SoccerPitchData::pitchCurrentState;
            const bool frozen = engine::Time::Scale() == 0.0f;
            if (phase == pitch_state::GamePause) {
                UI_GamePause::Resume();
            } else if (frozen && phase == pitch_state::GameOver) {
                end.over = true;
                break;
            } else if (frozen && (Blue().MemberCount() <= 6 || Red().MemberCount() <= 6)) {
                end.over = true;
                break;
            }
            const float now = SoccerPitchData::LogicTime;
            if (IsRestart(phase)) {
                if (restartSince < 0.0f) restartSince = now;
                end.longestRestart = std::max(end.longestRestart, now - restartSince);
            } else {
                restartSince = -1.0f;
            }
            // The pad: the stick held, A and B on their periods.
            HoldTheStick();
            if (now >= nextA) {
                InputEntity::ButtonAClicked(0.5f);
                nextA = now + 1.5f;
            }
            if (now >= nextB) {
                InputEntity::ButtonBClicked();
                nextB = now + 4.0f;
            }
            // A swipe up and to the right each time the penalty input begins.
            const bool penaltyInput = Input().GetFSM()->IsInState(InputEntityStates::PenaltyState::GetInstance());
            if (penaltyInput && !inPenaltyInput) swipeFrame = 0;
            inPenaltyInput = penaltyInput;
            Swipe(swipeFrame);
            loop->RunFrame();
            const Vector3 ball = SoccerBall::Pos();
            if (!std::isfinite(ball.x) || !std::isfinite(ball.y) || !std::isfinite(ball.z)) end.finite = false;
        }
        for (const KeptEvent& kept : events) {
            if (kept.event.kind == "restart") restarts << kept.Text("restart") << "/" << kept.Text("side") << " ";
        }
        const GoalScoresController& score = *Match().m_pScoreController;
        std::ostringstream summary;
        summary << score.GetBlueTeamScores() << ":" << score.GetRedTeamScores() << " at " << SoccerPitchData::LogicTime << " | " << restarts.str();
        end.summary = summary.str();
        return end;
    }

    InputEntity& Input() { return *Match().inputEntity; }

    // Pushed a tenth of the screen: toward the goal the blue side attacks, or toward the ball while
    // the user's footballer is without it (his team-mates leave the chase to him). The stick's
    // world angle is 270 degrees past its screen angle (clockwise from screen-up).
    void HoldTheStick() {
        const Vector2 centre = InputEntityStates::DoubleTouchState::RockStartPosition();
        if (!Input().m_dInputEntityData.isTouching && !InputPool::isFirstTouchTheRock) InputEntity::FirstTouchTheRock(centre);
        const MyControlPlayer& user = *Match().m_pControlledPlayer;
        const Player* body = user.ControlledPlayer();
        const bool chasing = body != nullptr && user.GetFSM() != nullptr &&
                             user.GetFSM()->IsInState(MyControlPlayerStates::RunWithoutBall::GetInstance());
        const Vector3 toward = chasing ? (SoccerBall::Pos() - body->Pos()).Flat() : Blue().HomeGoal()->Facing();
        const float screenAngle = std::atan2(toward.x, toward.z) + 1.5707963f;
        const float aspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
        InputEntity::MoveTouchTheRock({centre.x + std::sin(screenAngle) * 0.1f, centre.y + std::cos(screenAngle) * 0.1f * aspect});
    }

    // The swipe's frames, then the finger lifted off the screen.
    static void Swipe(int& frame) {
        if (frame < 0) return;
        static constexpr Vector2 kTrail[] = {{640.0f, 100.0f}, {660.0f, 200.0f}, {680.0f, 300.0f}, {700.0f, 400.0f}};
        constexpr int kFrames = static_cast<int>(sizeof kTrail / sizeof kTrail[0]);
        if (frame >= kFrames) {
            InputTouch::touchCount = 0;
            frame = -1;
            return;
        }
        InputTouch::touchCount = 1;
        InputTouch::touchPhase1 = frame == 0 ? engine::TouchPhase::Began
                                             : frame == kFrames - 1 ? engine::TouchPhase::Ended : engine::TouchPhase::Moved;
        InputTouch::touchPosition1 = {kTrail[frame].x, kTrail[frame].y, 0.0f};
        ++frame;
    }
};

TEST_P(ScriptedMatchTest, TheUsersMatchEndsWithNoRestartLeftWaitingAndPlaysTheSameTwice) {
    const MatchEnd first = Play(GetParam());
    EXPECT_TRUE(first.over) << first.summary;
    EXPECT_TRUE(first.finite);
    EXPECT_LE(first.longestRestart, kLongestRestart) << first.summary;
    const MatchEnd second = Play(GetParam());
    EXPECT_EQ(first.summary, second.summary);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScriptedMatchTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
