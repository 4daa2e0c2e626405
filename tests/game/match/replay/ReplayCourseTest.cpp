#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/replay/SaveEveryFrameData.h"
#include "game/ui/screens/UI_GamePause.h"
#include "tests/game/match/replay/ReplayFixture.h"

namespace {

using engine::Vector3;

// The snapshots taken since a moment, in order: their logic times and list lengths.
struct SnapshotsTaken {
    std::vector<float> times;
    std::vector<InputAndRandomInfo> lengths;
    std::optional<float> last;

    // From now on: what the ring holds already does not count.
    void Restart() {
        times.clear();
        lengths.clear();
        last = Newest() ? std::optional<float>(Newest()->m_dMatchState.clock.LogicTime) : std::nullopt;
    }
    void Look() {
        const EachFrameData* newest = Newest();
        if (newest == nullptr || newest->m_dMatchState.clock.LogicTime == last) return;
        last = newest->m_dMatchState.clock.LogicTime;
        times.push_back(*last);
        lengths.push_back(newest->m_dInputAndRandomInfo);
    }
    static const EachFrameData* Newest() {
        const CurrentStateValues& ring = MatchState::Current().currentState.Get();
        const auto& slot = ring.currentFrameData[static_cast<size_t>(
            (ring.current_Frame_Number + 1) % CurrentStateData::Max_Number_Frame)];
        return slot ? &*slot : nullptr;
    }
};

class ReplayCourseTest : public ReplayTest {};

// The ring keeps the restart's snapshot and one per pass or shot; a replay starts from the older
// of the two kept, or the only one, and reads only the entries made after it.
TEST_F(ReplayCourseTest, TheRingReplaysTheOlderOfItsTwoSnapshotsOrTheOnlyOne) {
    struct Goal {
        bool pass;
        bool shotAsksForSnapshot;
        // Which snapshot since the restart the replay starts from: 0 the restart's.
        size_t replayed;
    };
    struct Case {
        const char* name;
        std::vector<Goal> goals;
    };
    for (const Case& c : {Case{"restart, shot, goal", {{false, true, 0}}},
                          Case{"restart, pass, shot, goal", {{true, true, 1}}},
                          Case{"restart, goal", {{false, false, 0}}},
                          Case{"two goals in the half", {{false, true, 0}, {true, true, 1}}}}) {
        NewMatch();
        SnapshotsTaken taken;
        int readBefore = 0;
        for (const Goal& goal : c.goals) {
            taken.Restart();
            ASSERT_TRUE(RunUntil([&] {
                taken.Look();
                return KickedOff();
            })) << c.name;
            InputEntity::SetTouched(false);
            ScriptGoal(goal.pass, goal.shotAsksForSnapshot);
            const int replays = Count("replay_start");
            ASSERT_TRUE(RunUntil([&] {
                taken.Look();
                return Count("replay_start") > replays;
            })) << c.name;
            ASSERT_EQ(taken.times.size(), 1u + (goal.pass ? 1u : 0u) + (goal.shotAsksForSnapshot ? 1u : 0u)) << c.name;
            EXPECT_EQ(Last("replay_start").logicTime, taken.times[goal.replayed]) << c.name;
            // The replay's first step read the first entry after its snapshot, past every entry
            // an earlier replay read.
            const int from = taken.lengths[goal.replayed].InputCurrentIndex;
            EXPECT_EQ(MatchState::Current().everyFrame.CurrentFrameNumber, from + 1) << c.name;
            EXPECT_GE(from, readBefore) << c.name;
            ASSERT_TRUE(RunUntil([this] { return !ReplayUnderWay(); })) << c.name;
            readBefore = MatchState::Current().everyFrame.CurrentFrameNumber;
        }
        // Each live goal came once more in its replay, at the same time and with the same score,
        // which counts the live goals only.
        std::vector<const KeptEvent*> goals;
        for (const KeptEvent& kept : events) {
            if (kept.event.kind == "goal") goals.push_back(&kept);
        }
        ASSERT_EQ(goals.size(), 2 * c.goals.size()) << c.name;
        for (size_t i = 0; i < goals.size(); i += 2) {
            const KeptEvent& live = *goals[i];
            const KeptEvent& replayed = *goals[i + 1];
            EXPECT_EQ(NumberOf(live, "replay"), 0.0f) << c.name;
            EXPECT_EQ(NumberOf(replayed, "replay"), 1.0f) << c.name;
            EXPECT_EQ(replayed.logicTime, live.logicTime) << c.name;
            EXPECT_EQ(replayed.Text("side"), live.Text("side")) << c.name;
            EXPECT_EQ(NumberOf(replayed, "blue"), NumberOf(live, "blue")) << c.name;
            EXPECT_EQ(NumberOf(replayed, "red"), NumberOf(live, "red")) << c.name;
        }
        EXPECT_EQ(Match().m_pScoreController->GetBlueTeamScores(), static_cast<int>(c.goals.size())) << c.name;
    }
}

// The replay re-runs the live stretch from its snapshot bit for bit: after every replayed step
// the ball, every body, the phase and the logic time are as after the live step of that time;
// every draw is a recorded one and none is made outside a logic step. The goal comes from a shot
// the match logic makes, or from a ball the test kicks between frames, which only the per-step
// record brings back.
TEST_F(ReplayCourseTest, AReplayReRunsTheLiveStretchBitForBit) {
    for (const bool kickedByTheLogic : {true, false}) {
        NewMatch();
        engine::LogCapture log;
        LiveStretch stretch;
        std::optional<float> kickAt;
        InputAndRandomInfo liveLengths;
        int grewInTheReplay = 0;
        const auto step = [&](const StepState& state, bool replayed) {
            stretch.Take(state, replayed);
            if (replayed) {
                grewInTheReplay += ReplayRecords::Lengths(MatchState::Current()) == liveLengths ? 0 : 1;
                return;
            }
            liveLengths = ReplayRecords::Lengths(MatchState::Current());
            if (!kickAt && state.phase == pitch_state::GamePlaying) {
                kickAt = state.logicTime + 1.2f;
                if (kickedByTheLogic) ScriptGoal(false);
            }
            if (!kickedByTheLogic && kickAt && state.logicTime >= *kickAt && state.phase == pitch_state::GamePlaying) {
                pitch->Ball()->SetPosition(kShotSpot);
                pitch->Ball()->Kick(ShotVelocity());
                kickAt = 1e9f;
            }
        };
        ASSERT_TRUE(RunSteps(
            [this] {
                KickedOff();
                return Count("replay_end") > 0;
            },
            step))
            << kickedByTheLogic;
        const KeptEvent& end = Last("replay_end");
        EXPECT_EQ(NumberOf(end, "diverged"), 0.0f) << kickedByTheLogic;
        EXPECT_GT(stretch.compared, 50) << kickedByTheLogic;
        EXPECT_EQ(stretch.compared, static_cast<int>(NumberOf(end, "steps"))) << kickedByTheLogic;
        EXPECT_EQ(stretch.unmatched, 0) << kickedByTheLogic;
        EXPECT_EQ(stretch.different, 0) << kickedByTheLogic;
        EXPECT_EQ(grewInTheReplay, 0) << kickedByTheLogic;
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "outside a logic step")) << kickedByTheLogic;
    }
}

// After the replay the match is where it was when the replay began: the logic time and the game
// clock go on from their values then (a replay costs no match time), the score and the statistics
// are the live ones, and the side that conceded kicks off.
TEST_F(ReplayCourseTest, AfterTheReplayTheMatchGoesOnFromWhereItWas) {
    ASSERT_TRUE(PlayFromTheKickOff());
    ScriptGoal(true);
    float clock = 0.0f, clockStep = 0.0f;
    std::optional<GoalScoresController> score;
    ASSERT_TRUE(RunSteps([this] { return Count("replay_start") > 0; },
                         [&](const StepState&, bool replayed) {
                             if (replayed) return;
                             const float now = Match().gameTimeControl.currentRunSumTime;
                             clockStep = now - clock;
                             clock = now;
                             score = *Match().m_pScoreController;
                         }));
    const float liveTime = NumberOf(Last("replay_start"), "live_time");
    ASSERT_TRUE(RunUntil([this] { return Count("replay_end") > 0; }));
    EXPECT_EQ(MatchState::Current().clock.LogicTime, liveTime);
    EXPECT_FLOAT_EQ(Match().gameTimeControl.currentRunSumTime, clock + (clockStep > 0.0f ? MatchState::Current().pitch.updateTime : 0.0f));
    const GoalScoresController& now = *Match().m_pScoreController;
    for (const auto& [after, before] : {std::pair{now.GetBlueTeamScores(), score->GetBlueTeamScores()},
                                        std::pair{now.GetRedTeamScores(), score->GetRedTeamScores()},
                                        std::pair{now.BlueShootInTarget, score->BlueShootInTarget},
                                        std::pair{now.RedShootInTarget, score->RedShootInTarget},
                                        std::pair{now.BlueCorners + now.RedCorners, score->BlueCorners + score->RedCorners}}) {
        EXPECT_EQ(after, before);
    }
    EXPECT_EQ(now.BluePossessionTime, score->BluePossessionTime);
    EXPECT_EQ(now.RedPossessionTime, score->RedPossessionTime);
    EXPECT_EQ(now.GetBlueTeamScores(), 1);
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameBallKickOut);
    EXPECT_EQ(Phase().currentGameBallOutSubStates, GameBallOutSubStates::GoToServe);
    EXPECT_FALSE(MatchState::Current().pitchReplay.isPlayingBack);
    ASSERT_TRUE(RunUntil(pitch_state::GameMiddleReserve, 5));
    EXPECT_EQ(MatchState::Current().pitch.pitchPreviousState, pitch_state::GameServe);
    EXPECT_EQ(Match().m_pServeTeam, &Red());
    EXPECT_TRUE(Red().GetIsServeTeam());
}

// Skipping the replay at its first step puts back the same state as watching it to its end; the
// pad and the HUD come back only if they showed when the replay began.
TEST_F(ReplayCourseTest, ASkipAtTheFirstStepPutsBackTheSameStateAndOnlyWhatShowed) {
    struct Case {
        bool skip;
        bool pad;
        bool hud;
    };
    std::optional<MatchFingerprint> watched;
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{true, false, true}}) {
        NewMatch();
        ASSERT_TRUE(PlayFromTheKickOff());
        ScriptGoal(false);
        ASSERT_TRUE(RunUntil([this] { return Count("goal") > 0; }));
        UI_DoubleTouch_Creator& pad = *UI_DoubleTouch_Creator::GetInstance();
        UI_PlayingUI_Creator& hud = *UI_PlayingUI_Creator::GetInstance();
        c.pad ? pad.Show() : pad.Hide();
        c.hud ? hud.Show() : hud.Hide();
        ASSERT_TRUE(RunUntil([this] { return Count("replay_start") > 0; }));
        screens->requests.clear();
        if (c.skip) {
            pitch->GiveUpPlayBack();
            pitch->GiveUpPlayBack();
        }
        ASSERT_TRUE(RunUntil([this] { return Count("replay_end") > 0; }));
        if (c.skip) {
            EXPECT_EQ(NumberOf(Last("replay_end"), "steps"), 1.0f);
        }
        EXPECT_EQ(AskedToShow(UI_Manage_Message::UMM_Show_UIDoubleTouch), c.pad) << c.skip << c.pad << c.hud;
        EXPECT_EQ(AskedToShow(UI_Manage_Message::UMM_Show_UIPlaying), c.hud) << c.skip << c.pad << c.hud;
        int overlayHidden = 0;
        for (const auto& [hide, show] : screens->requests) overlayHidden += hide == UI_Manage_Message::UMM_Hide_PlayingBack;
        EXPECT_EQ(overlayHidden, 1) << c.skip;
        if (!watched) {
            watched = Fingerprint();
        } else {
            EXPECT_TRUE(Fingerprint() == *watched) << c.skip << c.pad << c.hud;
        }
    }
}

// The first open-play goal of a seeded match is replayed bit for bit: the first of a few seeded
// matches with a goal is played until its replay ends, and every replayed step equals the live
// step of its logic time.
TEST_F(ReplayCourseTest, TheFirstOpenPlayGoalOfASeededMatchIsReplayedBitForBit) {
    bool found = false;
    for (const int seed : {84, 17, 10, 36, 4, 1, 3, 9}) {
        NewMatch(seed, kNormal);
        engine::LogCapture log;
        LiveStretch stretch;
        InputAndRandomInfo liveLengths;
        int grewInTheReplay = 0;
        const bool replayed = RunSteps(
            [this] {
                KickedOff();
                // The half-time rest is resumed as the rest screen's Resume does.
                if (MatchState::Current().pitch.pitchCurrentState == pitch_state::GamePause) UI_GamePause::Resume();
                return Count("replay_end") > 0 || MatchState::Current().pitch.pitchCurrentState == pitch_state::GameOver;
            },
            [&](const StepState& state, bool replaying) {
                stretch.Take(state, replaying);
                if (!replaying) liveLengths = ReplayRecords::Lengths(MatchState::Current());
                if (replaying && !(ReplayRecords::Lengths(MatchState::Current()) == liveLengths)) ++grewInTheReplay;
            },
            30000);
        if (Count("replay_end") == 0) continue;
        found = true;
        const std::string at = "seed " + std::to_string(seed);
        ASSERT_TRUE(replayed) << at;
        EXPECT_EQ(NumberOf(Last("replay_end"), "diverged"), 0.0f) << at;
        EXPECT_GT(stretch.compared, 0) << at;
        EXPECT_EQ(stretch.compared, static_cast<int>(NumberOf(Last("replay_end"), "steps"))) << at;
        EXPECT_EQ(stretch.unmatched, 0) << at;
        EXPECT_EQ(stretch.different, 0) << at;
        EXPECT_EQ(grewInTheReplay, 0) << at;
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "outside a logic step")) << at;
        break;
    }
    EXPECT_TRUE(found) << "no seeded match had a goal";
}

}  // namespace
