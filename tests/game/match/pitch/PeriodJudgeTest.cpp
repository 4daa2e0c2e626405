/*
 * Checks how a period of the match ends: when the referee may whistle, which clips sound at what
 * gaps, and what the pitch, the teams, the HUD and the host are left with. Most tests place the
 * ball, move the clock to just before the end of a stage and run frames until the next stage is
 * reached, collecting whistles on the way. They then store the logic time in endTime, which has to
 * happen before the whistles are compared, as the last gap is measured up to it. The others ask
 * the pitch directly, without running a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SupportSpotCalculator.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "tests/game/match/pitch/MatchFixture.h"
#include "tests/game/match/presentation/MatchSounds.h"

namespace {

using Stage = CurrentGameTimeStage;
using engine::Vector3;

// Waits are only seen to end on whole frames: one of 0.3 s is over after 8 frames, at 0.32 s.
constexpr float kStep = 0.04f;
// A timer armed at one step is found over at the first step its wait has passed.
constexpr float kWithinAStep = kStep + 1e-4f;

struct Whistle {
    // The clip played.
    std::string sound;
    float logicTime;
};

class PeriodJudgeTest : public MatchTest {
protected:
    // The HUD object is added by hand because the tests read addTimeShown through the creator's
    // instance.
    void SetUp() override {
        StartLoop(kStep);
        RegisterMatchSoundsOnce();
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        engine::Scene::CreateObject("HUD")->Add<UI_PlayingUI_Creator>();
        pitch->ChangePitchState(pitch_state::GamePlaying);
        Clock().SetGameTimeEnable(true);
    }

    GameTimeController& Clock() { return pitch->m_dSoccerPitchData.gameTimeControl; }
    // The clock a moment before the end of the stage's regular time.
    void EndOfStageNear(Stage stage, float endTime) {
        // The stage is set first, so the time written after it stands whatever the change of stage
        // does to the sum. The 0.01 s left is shorter than a frame. The parameter hides the member
        // endTime, which stays untouched.
        Clock().SetCurrentState(stage);
        Clock().currentRunSumTime = endTime - 0.01f;
    }
    // Frames until the clock reaches `stage`, keeping each whistle with the logic time it blew.
    bool RunUntil(Stage stage, int limit = 400) {
        // The mixer keeps the sounds of the latest frame that had any: those of a later frame
        // than the last one seen are new.
        int lastHeardFrame = Sounds().empty() ? -1 : Sounds().back().frame;
        // The stage is looked at before each frame, so a stage already reached costs none. At 0.04
        // s a frame the default limit is 16 s. Whistles are added to those of earlier calls in the
        // same test.
        for (int i = 0; i < limit && Clock().currentGameTimeStage != stage; ++i) {
            loop->RunFrame();
            if (Sounds().empty() || Sounds().back().frame == lastHeardFrame) continue;
            lastHeardFrame = Sounds().back().frame;
            for (const engine::AudioEvent& sound : Sounds()) {
                if (sound.kind == engine::AudioEventKind::Play) whistles.push_back({sound.ClipName(), MatchState::Current().clock.LogicTime});
            }
        }
        return Clock().currentGameTimeStage == stage;
    }
    // The sounds and the gaps between them.
    void ExpectWhistles(const std::vector<std::string>& sounds, const std::vector<float>& gaps) {
        // A wrong count leaves only this helper, before whistles is indexed out of range; the
        // calling test goes on.
        ASSERT_EQ(whistles.size(), sounds.size());
        for (size_t i = 0; i < sounds.size(); ++i) EXPECT_EQ(whistles[i].sound, sounds[i]) << i;
        for (size_t i = 0; i < gaps.size(); ++i) {
            // The last whistle has no successor, so its gap runs to the end of the stage: with
            // three whistles, gaps[2] is endTime minus the third one's time.
            const float gap = (i + 1 < whistles.size() ? whistles[i + 1].logicTime : endTime) - whistles[i].logicTime;
            EXPECT_GE(gap, gaps[i] - 1e-4f) << i;
            EXPECT_LE(gap, gaps[i] + kWithinAStep) << i;
        }
    }

    const std::vector<engine::AudioEvent>& Sounds() const { return backend->RecordedAudio().Events(); }

    SoccerPitch* pitch = nullptr;
    std::vector<Whistle> whistles;
    float endTime = 0.0f;
};

TEST_F(PeriodJudgeTest, ALeagueMatchEndsWithTwoShortWhistlesAndALongOne) {
    HoldBallAt(*pitch, {0.0f, 0.1f, -10.0f});
    // Entered here already because the added times in the next call's argument are read before
    // EndOfStageNear sets the stage itself.
    Clock().SetCurrentState(Stage::second_half_add_time);
    // The sum runs on through the match: two halves of 120 s and the added time of both. Added
    // times of 5 and 10 would put the end at 255.
    EndOfStageNear(Stage::second_half_add_time, 240.0f + Clock().HalfAddTime + Clock().SecondHalfAddTime);
    ASSERT_TRUE(RunUntil(Stage::second_half_over));
    endTime = MatchState::Current().clock.LogicTime;
    ExpectWhistles({"Whistle_Shoot", "Whistle_Shoot", "Whistle_Long"}, {0.3f, 0.3f, 0.5f});
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameOver);
    EXPECT_EQ(Clock().FinshedTime, 90);
    EXPECT_FALSE(UI_PlayingUI_Creator::GetInstance()->addTimeShown);
}

TEST_F(PeriodJudgeTest, ALevelKnockoutMatchPausesForExtraTimeWithTheEndsChanged) {
    GameData::SaveCurrentSelectWhichGameMode(GM_Country);
    GameData::SaveWorldCupCountryCurrentProgress(Progress_16);
    HoldBallAt(*pitch, {0.0f, 0.1f, -10.0f});
    EndOfStageNear(Stage::second_half_add_time, 240.0f + Clock().HalfAddTime + Clock().SecondHalfAddTime);
    ASSERT_TRUE(RunUntil(Stage::add_time_begin_rest));
    endTime = MatchState::Current().clock.LogicTime;
    ExpectWhistles({"Whistle_Shoot", "Whistle_Long"}, {0.3f, 0.7f});
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GamePause);
    // The clock jumped straight into the second half, so no change of ends at half time came
    // before: the swapped sides are the work of this one change.
    EXPECT_EQ(pitch->GetBlueTeam()->m_dSoccerTeamData.m_pTeamRegion, team_region::right);
    EXPECT_EQ(pitch->GetRedTeam()->m_dSoccerTeamData.m_pHomeGoal, pitch->m_dSoccerPitchData.m_pLeftGoal);
}

TEST_F(PeriodJudgeTest, KnockoutLevelNeedsAWorldCupKnockoutStageAndALevelScore) {
    struct Case {
        GameMode mode;
        WorldCupProgress stage;
        int blueGoals;
        bool knockoutLevel;
    };
    for (const Case c : {Case{GM_Country, Progress_16, 0, true}, Case{GM_Country, Progress_2, 0, true},
                         Case{GM_Country, Progress_32, 0, false}, Case{GM_Country, Progress_1, 0, false},
                         Case{GM_Country, Progress_GameOver, 0, false}, Case{GM_Country, Progress_8, 1, false},
                         Case{GM_Club, Progress_16, 0, false}}) {
        GameData::SaveCurrentSelectWhichGameMode(c.mode);
        GameData::SaveWorldCupCountryCurrentProgress(c.stage);
        // Red stays at zero, so one blue goal is enough to make the score no longer level.
        pitch->m_dSoccerPitchData.m_pScoreController->BlueTeamScores = c.blueGoals;
        EXPECT_EQ(pitch->IsKnockoutLevel(), c.knockoutLevel) << c.mode << " " << c.stage << " " << c.blueGoals;
    }
}

TEST_F(PeriodJudgeTest, HalfTimeShowsTheAddedTimeThenPausesAndChangesEnds) {
    HoldBallAt(*pitch, {0.0f, 0.1f, -10.0f});
    EndOfStageNear(Stage::half_time, 120.0f);
    ASSERT_TRUE(RunUntil(Stage::half_time_add_time));
    EXPECT_TRUE(UI_PlayingUI_Creator::GetInstance()->addTimeShown);
    ASSERT_TRUE(RunUntil(Stage::half_time_rest));
    endTime = MatchState::Current().clock.LogicTime;
    ExpectWhistles({"Whistle_Shoot", "Whistle_Long"}, {0.3f, 0.7f});
    EXPECT_FALSE(UI_PlayingUI_Creator::GetInstance()->addTimeShown);
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GamePause);
    EXPECT_EQ(pitch->GetRedTeam()->m_dSoccerTeamData.m_pTeamRegion, team_region::left);
    // The support spot calculator has a region of its own, which must change along with the
    // team's.
    EXPECT_EQ(pitch->GetRedTeam()->m_dSoccerTeamData.m_pSupportSpotCalc->Region(), team_region::left);
    // The sum stands at exactly the nominal end although the whistles took another second, so that
    // second is not carried into the next half.
    EXPECT_FLOAT_EQ(Clock().currentRunSumTime, 120.0f + Clock().HalfAddTime);
}

TEST_F(PeriodJudgeTest, TheWhistleWaitsForTwoSecondsOfTheBallInTheHalfOfTheSideInPossession) {
    HoldBallAt(*pitch, {0.0f, 0.1f, 10.0f});
    Clock().SetCurrentState(Stage::half_time_add_time);
    EndOfStageNear(Stage::half_time_add_time, 120.0f + Clock().HalfAddTime);
    // 4 s, twice the wait, with the ball in the wrong half.
    RunFrames(100);
    EXPECT_TRUE(Sounds().empty());

    HoldBallAt(*pitch, {0.0f, 0.1f, -10.0f});
    const float intoOwnHalf = MatchState::Current().clock.LogicTime;
    RunFrames(40);
    // 1.6 s in the right half is too short, and 0.4 s away must start the wait afresh. If the time
    // away merely paused it, the whistle would come about 0.4 s after the return instead of 2 s.
    HoldBallAt(*pitch, {0.0f, 0.1f, 10.0f});
    RunFrames(10);
    HoldBallAt(*pitch, {0.0f, 0.1f, -10.0f});
    const float backInOwnHalf = MatchState::Current().clock.LogicTime;
    ASSERT_TRUE(RunUntil(Stage::half_time_rest));
    ASSERT_FALSE(whistles.empty());
    EXPECT_GT(whistles.front().logicTime - intoOwnHalf, 2.0f);
    EXPECT_NEAR(whistles.front().logicTime - backInOwnHalf, 2.0f, kWithinAStep);
}

TEST_F(PeriodJudgeTest, InOpenPlayABallOutOfPlayOtherThanInAGoalLetsTheRefereeWhistle) {
    // Behind the end line, but in the goal, so the whistle has to wait; the second position is out
    // over the side.
    HoldBallAt(*pitch, {0.0f, 1.0f, 52.9f});
    EXPECT_FALSE(pitch->CanBlewWhistleEndMatch());
    HoldBallAt(*pitch, {36.0f, 0.1f, 20.0f});
    EXPECT_TRUE(pitch->CanBlewWhistleEndMatch());
}

class ExtraTimeEndTest : public PeriodJudgeTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ExtraTimeEndTest, TheEndOfExtraTimeReportsTheBlueSidesResult) {
    const auto [blueGoals, result] = GetParam();
    pitch->m_dSoccerPitchData.m_pScoreController->BlueTeamScores = blueGoals;
    // With red fixed at 1, blue's 0, 1 and 2 goals give a defeat, a draw and a win, reported as 0,
    // 1 and 2.
    pitch->m_dSoccerPitchData.m_pScoreController->RedTeamSocers = 1;
    HoldBallAt(*pitch, {0.0f, 0.1f, -10.0f});
    const GameTimeController& clock = Clock();
    // The name add_time_Second_Time is used twice: in Stage it is the stage, in the clock the
    // length of that stage.
    EndOfStageNear(Stage::add_time_Second_Time, 240.0f + clock.HalfAddTime + clock.SecondHalfAddTime +
                                                    clock.add_time_half_Time + clock.add_time_Second_Time);
    ASSERT_TRUE(RunUntil(Stage::second_half_over));
    endTime = MatchState::Current().clock.LogicTime;
    ExpectWhistles({"Whistle_Shoot", "Whistle_Shoot", "Whistle_Long"}, {0.2f, 0.2f, 0.6f});
    // Extra time ends in the same stage as regular time, second_half_over; 120 here against 90
    // there tells them apart.
    EXPECT_EQ(Clock().FinshedTime, 120);
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameOver);
    const engine::HostCall event{"SendAnalyticsEvent", {17, result}};
    EXPECT_EQ(host.Count("SendAnalyticsEvent"), 1);
    EXPECT_EQ(host.Calls().back(), event);
}

INSTANTIATE_TEST_SUITE_P(Judge, ExtraTimeEndTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}));

TEST_F(PeriodJudgeTest, APhaseOutsideTheEnumerationIsRecordedButEntersNoState) {
    State<SoccerPitchEntity>* before = pitch->m_dSoccerPitchData.pitchEntity->GetFSM()->GetCurrentState();
    pitch->ChangePitchState(static_cast<pitch_state>(40));
    EXPECT_EQ(MatchState::Current().pitch.pitchPreviousState, pitch_state::GamePlaying);
    EXPECT_EQ(static_cast<int>(MatchState::Current().pitch.pitchCurrentState), 40);
    // The record and the state machine now differ: the record says 40, while the machine is still
    // in the state it had before.
    EXPECT_EQ(pitch->m_dSoccerPitchData.pitchEntity->GetFSM()->GetCurrentState(), before);
    EXPECT_TRUE(pitch->CanBlewWhistleEndMatch());
}

}  // namespace
