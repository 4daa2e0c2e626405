// The tutorial match of a new user's first match, played by a scripted user on the match pad:
// the sixteen sub-states once each and in order, the hints and the overlay requests, the waits,
// then the kick-off and the stored shown flag.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputFrame.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/input/InputTouch.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/MatchTutorialHints.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "engine/core/Scene.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/UI_ScreenCreators.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_Tutorial.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Sub = GameTutorialSubStates;
using M = UI_Manage_Message;

class TutorialMatchTest : public PhaseTest {
protected:
    static constexpr float kHello = 5.0f;

    void SetUp() override {
        GameData::SaveSettingTutorials(true);
        GameData::SaveTutorialPlayingHasShown(false);
        SoccerPitch::ComputerDrivesBothSides = false;
        StartMatch(kStep, false);
        screens->Owner().Add<UI_Tutorial_Creator>();
        MatchEventLog::Listen([this](const MatchEvent& e) { Keep(e); });
        Reload();
    }
    void TearDown() override {
        InputTouch::touchCount = 0;
        AndroidZandorInteract::IsTVModeGame = false;
        PhaseTest::TearDown();
    }

    void Keep(const MatchEvent& e) {
        events.push_back({e, MatchState::Current().clock.LogicTime});
        if (e.kind != "tutorial") return;
        for (const auto& [field, value] : e.fields) {
            if (field == "sub_state") {
                subStates.push_back(std::get<int>(value));
                subStateAt[std::get<int>(value)] = MatchState::Current().clock.LogicTime;
            } else if (field == "hint") {
                hints.push_back(UI_Tutorial::uiTutorialParameter);
            }
        }
    }

    Sub Current() { return Phase().currentGameTutorialSubStates; }
    bool InTutorial() const { return MatchState::Current().pitch.pitchCurrentState == pitch_state::GameTutorial; }
    Player& BlueBody(int index) { return *Blue().GetMembers()[static_cast<size_t>(index)]->Body(); }
    Player& RedBody(int index) { return *Red().GetMembers()[static_cast<size_t>(index)]->Body(); }

    void HoldTheStick() {
        const Vector2 centre = InputEntityStates::DoubleTouchState::RockStartPosition();
        if (!MatchState::Current().inputPool.isMoveTouchTheRock) InputEntity::FirstTouchTheRock(centre);
        InputEntity::MoveTouchTheRock({centre.x + 0.1f, centre.y});
    }

    // The user's answer to the sub-state the lesson stands in; a frame of the match after it.
    void Answer() {
        const float now = MatchState::Current().clock.LogicTime;
        switch (Current()) {
            case Sub::StepTwo_WaitingServe:
                InputEntity::ButtonAClicked(0.5f);
                break;
            case Sub::StepFour_ShowingDragRock:
                if (firstStickAt < 0.0f) firstStickAt = now;
                HoldTheStick();
                break;
            case Sub::StepFour_HasTouchRock:
                if (MatchState::Current().inputPool.isMoveTouchTheRock) InputEntity::EndTouchTheRock();
                break;
            case Sub::StepFive_WaitingTouchPassButton:
                if (!MatchState::Current().player.rockPara.isRocking) InputEntity::ButtonAClicked(0.5f);
                break;
            case Sub::StepSix_WaitingTouchShootButton:
                InputEntity::ButtonBClicked();
                break;
            case Sub::StepEight_WaitingTouchSwitchButton:
                InputEntity::ButtonAClicked(0.5f);
                break;
            case Sub::StepNine_WaitingTouchSlidingButton:
                InputEntity::ButtonBClicked();
                break;
            default:
                break;
        }
        loop->RunFrame();
        // The overlay lays the record out as it shows it (and takes the finger's flag).
        while (laidOut.size() < hints.size()) {
            laidOut.push_back(UI_Tutorial::uiTutorialParameter);
            panels.push_back(PanelSizes());
        }
    }
    // Plays the lesson until it stands in `step`; whether it came within the frame limit.
    bool PlayUntil(Sub step, int limit = 4000) {
        for (int i = 0; i < limit && InTutorial() && Current() != step; ++i) Answer();
        return InTutorial() && Current() == step;
    }
    // The lesson put straight into `step`, its step timer as given, after its first set-up.
    void Jump(Sub step, std::optional<float> timerWait) {
        ASSERT_TRUE(PlayUntil(Sub::StepTwo_WaitingServe));
        Phase().currentGameTutorialSubStates = step;
        Phase().tutorialParameter.timeRegulator.reset();
        if (timerWait) {
            Phase().tutorialParameter.timeRegulator.emplace();
            Phase().tutorialParameter.timeRegulator->ResetPeriodTime(*timerWait);
        }
    }
    void SendKickedOff() {
        MessageDispatcher::GetInstance()->DispatchMsg(0, Match().pitchEntity->ID(), MessageType::Msg_HasKickedOff);
    }
    // Plays the lesson to the kick-off after it; whether it came within the frame limit.
    bool PlayTheLesson(int limit = 4000) {
        for (int i = 0; i < limit && MatchState::Current().pitch.pitchCurrentState != pitch_state::GameMiddleReserve; ++i) {
            const Sub before = Current();
            const bool was = InTutorial();
            Answer();
            if (was && InTutorial() && Current() == Sub::StepTwo_WaitingServe && before == Sub::StepOne_InitState) {
                afterFirstSetUp = Snapshot();
            }
            if (was && InTutorial() && Current() == Sub::StepSeven_WaitingOppsServe && before != Current()) {
                afterSecondSetUp = Snapshot();
            }
        }
        return MatchState::Current().pitch.pitchCurrentState == pitch_state::GameMiddleReserve;
    }

    // The overlay's lit panels, width by height in pixels.
    std::vector<Vector2> PanelSizes() const {
        std::vector<Vector2> sizes;
        const UI_Tutorial* overlay = engine::Scene::FindComponent<UI_Tutorial>();
        if (overlay == nullptr) return sizes;
        for (const engine::ScreenTexture* panel : overlay->guiTextures) {
            if (panel != nullptr && panel->Owner().ActiveSelf()) sizes.push_back({panel->PixelInset().width, panel->PixelInset().height});
        }
        return sizes;
    }

    struct Placement {
        std::vector<Vector3> blue, red;
    };
    Placement Snapshot() {
        Placement p;
        for (const MyPlayerBase* m : Blue().GetMembers()) p.blue.push_back(m->Body()->Pos());
        for (const MyPlayerBase* m : Red().GetMembers()) p.red.push_back(m->Body()->Pos());
        return p;
    }
    std::vector<std::pair<M, M>> OverlayRequests() const {
        std::vector<std::pair<M, M>> shown;
        for (const auto& request : screens->requests) {
            if (request.second == M::UMM_Show_Tutorial || request.first == M::UMM_Hide_Tutorial) shown.push_back(request);
        }
        return shown;
    }

    std::vector<int> subStates;
    std::map<int, float> subStateAt;
    // As each hint wrote it, and as the overlay left it after laying it out.
    std::vector<UI_Tutorial_Parameter> hints, laidOut;
    std::vector<std::vector<Vector2>> panels;
    float firstStickAt = -1.0f;
    std::optional<Placement> afterFirstSetUp, afterSecondSetUp;
};

void ExpectNear(const Vector3& at, const Vector3& expected, const char* who) {
    EXPECT_NEAR(at.x, expected.x, 1e-3f) << who;
    EXPECT_NEAR(at.z, expected.z, 1e-3f) << who;
}

void ExpectRect(const Vector2& leftDown, const Vector2& rightTop, const MatchTutorialHint::Area& area, int hint) {
    EXPECT_FLOAT_EQ(leftDown.x, area.leftDown.x) << hint;
    EXPECT_FLOAT_EQ(leftDown.y, area.leftDown.y) << hint;
    EXPECT_FLOAT_EQ(rightTop.x, area.rightTop.x) << hint;
    EXPECT_FLOAT_EQ(rightTop.y, area.rightTop.y) << hint;
}

// The kick-off after the lesson goes to the side the stored serve flag names; the slide of the
// lesson is no foul; the next match walks on.
TEST_F(TutorialMatchTest, TheLessonRunsEverySubStateOnceInOrderThenTheServingSideKicksOff) {
    for (const bool blueServes : {true, false}) {
        GameData::SaveTutorialPlayingHasShown(false);
        GameData::SaveIsMyTeamServe(blueServes);
        subStates.clear();
        Reload();
        ASSERT_TRUE(InTutorial());
        engine::LogCapture log;
        ASSERT_TRUE(PlayTheLesson()) << "stuck in sub-state " << static_cast<int>(Current());
        std::vector<int> expected;
        for (int s = 0; s < 16; ++s) expected.push_back(s);
        EXPECT_EQ(subStates, expected);
        EXPECT_TRUE(GameData::ReadTutorialPlayingHasShown());
        SoccerTeam& serving = blueServes ? Blue() : Red();
        EXPECT_TRUE(serving.GetIsServeTeam()) << blueServes;
        EXPECT_EQ(Match().m_pCurrentControlTeam, serving.Color());
        EXPECT_EQ(EnteredAt(pitch_state::GameFouled), -1.0f);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Tutorial match"));
        Reload();
        EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameStartState);
    }
}

TEST_F(TutorialMatchTest, TheOverlayIsShownAndHiddenAsTheLessonGoes) {
    ASSERT_TRUE(PlayTheLesson());
    // The overlay: shown four times, hidden, twice, hidden, once, hidden.
    const std::pair<M, M> show{M::UMM_NULL, M::UMM_Show_Tutorial};
    const std::pair<M, M> hide{M::UMM_Hide_Tutorial, M::UMM_NULL};
    EXPECT_EQ(OverlayRequests(), (std::vector<std::pair<M, M>>{show, show, show, show, hide, show, show, hide, show, hide}));
    EXPECT_TRUE(AskedToShow(M::UMM_Show_UIPlaying));
}

// A match left in the middle of the lesson has it again; in TV mode there is none.
TEST_F(TutorialMatchTest, OnlyAFinishedLessonIsStoredAndTvModeHasNone) {
    ASSERT_TRUE(PlayUntil(Sub::StepSix_WaitingTouchShootButton));
    Reload();
    EXPECT_TRUE(InTutorial());
    EXPECT_EQ(Current(), Sub::StepOne_InitState);
    EXPECT_FALSE(GameData::ReadTutorialPlayingHasShown());
    GameData::IsTVModeGame = [] { return true; };
    Reload();
    GameData::IsTVModeGame = nullptr;
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameStartState);
}

TEST_F(TutorialMatchTest, AKickOffTelegramMovesOnlyTheWaitForTheServe) {
    ASSERT_TRUE(PlayUntil(Sub::StepFour_ShowingDragRock));
    SendKickedOff();
    EXPECT_EQ(Current(), Sub::StepFour_ShowingDragRock);
    EXPECT_TRUE(InTutorial());
    Reload();
    ASSERT_TRUE(PlayUntil(Sub::StepTwo_WaitingServe));
    SendKickedOff();
    EXPECT_EQ(Current(), Sub::StepThree_HasServe);
    EXPECT_TRUE(InTutorial());
}

// A ball that leaves the playing area without a shot ends the shooting step, and the opponents'
// kick-off is set up at the next step, without the wait for the shot.
TEST_F(TutorialMatchTest, ABallOutWithoutAShotGoesStraightToTheOpponentsKickOff) {
    Jump(Sub::StepSix_WaitingTouchShootButton, std::nullopt);
    pitch->Ball()->SetPosition({0.0f, 0.1f, 70.0f});
    loop->RunFrame();
    ASSERT_EQ(Current(), Sub::StepSix_AfterShootingLetSoccerFly);
    EXPECT_FALSE(Phase().tutorialParameter.HasTouchShootButton);
    loop->RunFrame();
    EXPECT_EQ(Current(), Sub::StepSeven_WaitingOppsServe);
    EXPECT_TRUE(Red().GetIsServeTeam());
}

// The farewell ends after 5 s, or at once with a touch that begins in its step; a finger held
// down from before does not end it.
TEST_F(TutorialMatchTest, OnlyANewTouchEndsTheFarewellEarly) {
    struct Case {
        engine::TouchPhase phase;
        int steps;
    };
    for (const Case c : {Case{engine::TouchPhase::Began, 1}, Case{engine::TouchPhase::Stationary, 160}}) {
        Reload();
        Jump(Sub::StepTen_ShowHello, kHello);
        int steps = 0;
        while (Current() == Sub::StepTen_ShowHello && steps < 400) {
            backend->ScriptedInput().Push(engine::InputFrame().AddTouch(0, c.phase, {400.0f, 300.0f}));
            loop->RunFrame();
            ++steps;
        }
        EXPECT_EQ(Current(), Sub::StepTen_FinishTutorial) << static_cast<int>(c.phase);
        EXPECT_EQ(steps, c.steps) << static_cast<int>(c.phase);
    }
}

// A step that finds no step timer (a restored snapshot has none) makes one that waits its own
// time from that step, with a warning.
TEST_F(TutorialMatchTest, AStepWithoutItsTimerMakesOneAndStillEnds) {
    struct Case {
        Sub step;
        Sub next;
        int steps;
    };
    for (const Case c : {Case{Sub::StepFour_HasTouchRock, Sub::StepFive_WaitingTouchPassButton, 1 + 64},
                         Case{Sub::StepNine_WaitingSliding, Sub::StepTen_ShowHello, 1 + 96},
                         Case{Sub::StepTen_ShowHello, Sub::StepTen_FinishTutorial, 1 + 160}}) {
        Reload();
        Jump(c.step, std::nullopt);
        engine::LogCapture log;
        int steps = 0;
        while (Current() == c.step && steps < 400) {
            loop->RunFrame();
            ++steps;
        }
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no step timer")) << static_cast<int>(c.step);
        EXPECT_EQ(Current(), c.next);
        EXPECT_EQ(steps, c.steps) << static_cast<int>(c.step);
    }
}

// The ball put before the user's feet goes along his heading when it lay on him; the stick held
// toward the taker keeps its last angle when the receiver stands on the taker's spot.
TEST_F(TutorialMatchTest, TheLessonsGeometryHasNoNaNWhereTwoPointsMeet) {
    Jump(Sub::StepFour_HasTouchRock, 0.0f);
    Player& user = *Match().m_pControlledPlayer->ControlledPlayer();
    pitch->Ball()->SetPosition(user.Pos());
    const Vector3 heading = user.Heading();
    loop->RunFrame();
    ASSERT_EQ(Current(), Sub::StepFive_WaitingTouchPassButton);
    const Vector3 ball = pitch->Ball()->GetPosition();
    EXPECT_TRUE(std::isfinite(ball.x) && std::isfinite(ball.z));
    EXPECT_NEAR(ball.x, user.Pos().x + 0.5f * heading.x, 1e-3f);
    EXPECT_NEAR(ball.z, user.Pos().z + 0.5f * heading.z, 1e-3f);

    struct Case {
        bool onOneSpot;
        float angle;
    };
    const float toTaker = VectorCal::GetAngleBetweenVec3({0.0f, 0.0f, 1.0f}, GameRegion::kickOffPos - GameRegion::kickOffReceivePos);
    for (const Case c : {Case{false, toTaker}, Case{true, 37.0f}}) {
        Reload();
        Jump(Sub::StepFive_WaitingTouchPassButton, 0.5f);
        MatchState::Current().player.rockPara.angle = 37.0f;
        if (c.onOneSpot) BlueBody(9).SetPosition(BlueBody(10).Pos());
        Phase().pitch->m_dSoccerPitchData.pitchEntity->GetFSM()->Update();
        EXPECT_TRUE(MatchState::Current().player.rockPara.isRocking);
        EXPECT_TRUE(MatchState::Current().player.rockPara.rockSentive);
        EXPECT_FLOAT_EQ(MatchState::Current().player.rockPara.angle, c.angle) << c.onOneSpot;
    }
}

TEST_F(TutorialMatchTest, TheWaitsAreOnLogicTimeFromWhatEndsTheStepBefore) {
    ASSERT_TRUE(PlayTheLesson());
    EXPECT_FLOAT_EQ(subStateAt[4], firstStickAt + kStep);
    EXPECT_NEAR(subStateAt[5] - subStateAt[4], 2.0f, kStep);
    EXPECT_NEAR(subStateAt[8] - subStateAt[7], 4.0f, kStep);
    EXPECT_NEAR(subStateAt[14] - subStateAt[13], 3.0f, kStep);
    EXPECT_NEAR(subStateAt[15] - subStateAt[14], 5.0f, kStep);
}

TEST_F(TutorialMatchTest, TheSevenHintsFillTheOverlayAsTabled) {
    ASSERT_TRUE(PlayTheLesson());
    ASSERT_EQ(hints.size(), 7u);
    const auto& table = MatchTutorialHints::Table();
    for (size_t i = 0; i < hints.size(); ++i) {
        const UI_Tutorial_Parameter& h = hints[i];
        const MatchTutorialHint& row = table[i];
        EXPECT_EQ(h.textNumber, 19 + static_cast<int>(i));
        EXPECT_EQ(h.CurrentShowMode, row.mode) << i;
        EXPECT_FLOAT_EQ(h.guiBackAlpha, 0.3f);
        EXPECT_FLOAT_EQ(h.textPosition.x, row.textAt.x) << i;
        EXPECT_FLOAT_EQ(h.textPosition.y, row.textAt.y) << i;
        EXPECT_EQ(h.FingerShow, row.finger) << i;
        EXPECT_EQ(h.FingerAnimationType, row.fingerAnimation) << i;
        EXPECT_FLOAT_EQ(h.FingerPosition.x, row.fingerAt.x) << i;
        EXPECT_FLOAT_EQ(h.FingerPosition.y, row.fingerAt.y) << i;
        EXPECT_FALSE(h.CircleShow || h.BlueFrameShow || h.ArrowCurveShow || h.ArrowStraightShow) << i;
        EXPECT_FLOAT_EQ(h.BlueFrameRightTopPosition.x + h.CirclePosition.x + h.ArrowStraightPosition.x, 0.0f) << i;
    }
    // The two-area layouts put the lower area first: after hint 19 A's rectangle, then B's; hint
    // 22 the joystick before B. The one-area hints keep the other area as it was left.
    using H = MatchTutorialHints;
    ExpectRect(laidOut[0].ShowingArea1LeftDownPosition, laidOut[0].ShowingArea1RightTopPosition, H::kButtonA, 19);
    ExpectRect(laidOut[0].ShowingArea2LeftDownPosition, laidOut[0].ShowingArea2RightTopPosition, H::kButtonB, 19);
    ExpectRect(laidOut[1].ShowingArea1LeftDownPosition, laidOut[1].ShowingArea1RightTopPosition, H::kJoystick, 20);
    ExpectRect(laidOut[1].ShowingArea2LeftDownPosition, laidOut[1].ShowingArea2RightTopPosition, H::kButtonB, 20);
    ExpectRect(laidOut[3].ShowingArea1LeftDownPosition, laidOut[3].ShowingArea1RightTopPosition, H::kJoystick, 22);
    ExpectRect(laidOut[3].ShowingArea2LeftDownPosition, laidOut[3].ShowingArea2RightTopPosition, H::kButtonB, 22);
    // At 800 x 480 the serve hint's seven panels and the move hint's four.
    const std::vector<std::vector<Vector2>> expectedPanels{
        {{800.0f, 271.68f}, {688.0f, 97.92f}, {8.0f, 97.92f}, {800.0f, 1.44f}, {608.0f, 89.76f}, {94.4f, 89.76f}, {800.0f, 19.2f}},
        {{800.0f, 244.8f}, {48.0f, 206.4f}, {512.0f, 206.4f}, {800.0f, 28.8f}}};
    for (size_t hint = 0; hint < expectedPanels.size(); ++hint) {
        ASSERT_EQ(panels[hint].size(), expectedPanels[hint].size()) << hint;
        for (size_t i = 0; i < panels[hint].size(); ++i) {
            EXPECT_NEAR(panels[hint][i].x, expectedPanels[hint][i].x, 1e-2f) << hint << "/" << i;
            EXPECT_NEAR(panels[hint][i].y, expectedPanels[hint][i].y, 1e-2f) << hint << "/" << i;
        }
    }
    ExpectRect(laidOut[6].ShowingArea1LeftDownPosition, laidOut[6].ShowingArea1RightTopPosition, H::kButtonB, 25);
}

TEST_F(TutorialMatchTest, EachKickOffOfTheLessonPlacesSixAndSendsTheRestOffThePitch) {
    ASSERT_TRUE(PlayTheLesson());
    ASSERT_TRUE(afterFirstSetUp && afterSecondSetUp);
    const Vector3 off{0.0f, 0.0f, -1000.0f};
    struct Case {
        const Placement& placement;
        Vector3 blueTaker, blueReceiver, redTaker, redReceiver;
    };
    for (const Case& c : {Case{*afterFirstSetUp, GameRegion::kickOffPos, GameRegion::kickOffReceivePos, {9.1f, 0.0f, 10.0f},
                               {-14.0f, 0.0f, 10.7f}},
                          Case{*afterSecondSetUp, {9.1f, 0.0f, -8.0f}, {-6.7f, 0.0f, -6.8f}, GameRegion::kickOffPos,
                               GameRegion::kickOffReceivePos}}) {
        ExpectNear(c.placement.blue[0], {0.0f, 0.0f, -51.9f}, "blue keeper");
        ExpectNear(c.placement.red[0], {0.0f, 0.0f, 51.9f}, "red keeper");
        ExpectNear(c.placement.blue[10], c.blueTaker, "blue 10");
        ExpectNear(c.placement.blue[9], c.blueReceiver, "blue 9");
        ExpectNear(c.placement.red[10], c.redTaker, "red 10");
        ExpectNear(c.placement.red[9], c.redReceiver, "red 9");
        for (int i = 1; i < 9; ++i) {
            ExpectNear(c.placement.blue[static_cast<size_t>(i)], off, "blue");
            ExpectNear(c.placement.red[static_cast<size_t>(i)], off, "red");
        }
    }
}

}  // namespace
