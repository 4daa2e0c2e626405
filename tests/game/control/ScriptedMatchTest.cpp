// Whole matches with the blue side under user control, fed the scripted user's touches (the stick
// held toward the opponents' goal, A every 1.5 s, B every 4 s and a swipe at every penalty); the
// breaks are resumed as the simulator resumes them. Each seed's match reaches its end with no NaN
// and no restart left waiting, and plays the same twice.
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/input/InputFrame.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputTouch.h"
#include "game/control/input/ScriptedUser.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/PlayerData.h"
#include "game/ui/screens/UI_GamePause.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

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
        ScriptedUser user(backend->ScriptedInput());
        for (int frame = 0; frame < kMostFrames; ++frame) {
            const pitch_state phase = MatchState::Current().pitch.pitchCurrentState;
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
            const float now = MatchState::Current().clock.LogicTime;
            if (IsRestart(phase)) {
                if (restartSince < 0.0f) restartSince = now;
                end.longestRestart = std::max(end.longestRestart, now - restartSince);
            } else {
                restartSince = -1.0f;
            }
            user.BeforeFrame();
            loop->RunFrame();
            const Vector3 ball = SoccerBall::Pos();
            if (!std::isfinite(ball.x) || !std::isfinite(ball.y) || !std::isfinite(ball.z)) end.finite = false;
        }
        for (const KeptEvent& kept : events) {
            if (kept.event.kind == "restart") restarts << kept.Text("restart") << "/" << kept.Text("side") << " ";
        }
        const GoalScoresController& score = *Match().m_pScoreController;
        std::ostringstream summary;
        summary << score.GetBlueTeamScores() << ":" << score.GetRedTeamScores() << " at " << MatchState::Current().clock.LogicTime << " | " << restarts.str();
        end.summary = summary.str();
        return end;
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

class ScriptedUserTest : public PhaseTest {
protected:
    void SetUp() override {
        SoccerPitch::ComputerDrivesBothSides = false;
        PhaseTest::SetUp();
        user.emplace(backend->ScriptedInput());
    }
    void TearDown() override {
        InputTouch::touchCount = 0;
        SoccerPitch::ComputerDrivesBothSides = true;
        PhaseTest::TearDown();
    }
    void Frame() {
        user->BeforeFrame();
        loop->RunFrame();
    }

    std::optional<ScriptedUser> user;
};

// A tap on the screen (the rest screen's Resume) leaves its lifted finger in the pad's sample
// until the next touch; the scripted user's stick, held through the pad's own calls, stays held
// from step to step after it all the same.
TEST_F(ScriptedUserTest, AFingerLiftedAfterATapDoesNotEndTheHeldStick) {
    for (int frame = 0; frame < 2000 && MatchState::Current().pitch.pitchCurrentState != pitch_state::GamePlaying; ++frame) Frame();
    ASSERT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GamePlaying);
    backend->ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, {400.0f, 211.0f}));
    backend->ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, {400.0f, 211.0f}));
    Frame();
    Frame();
    for (int frame = 0; frame < 8; ++frame) {
        Frame();
        EXPECT_TRUE(Match().inputEntity->m_dInputEntityData.isTouching) << frame;
    }
}

}  // namespace
