#pragma once
// A built match with replays on, on frames of 1/60 s (at most one logic step of 0.04 s each), and
// kicks scripted into the match logic: the red team entity's global state makes them at the logic
// times given, so that a replay, which re-runs the logic from a snapshot, makes them again. The
// global state is no part of a snapshot, and the list of kicks belongs to the test.
//
// The fixture watches the match step by step: after each frame that ran a logic step it takes
// the step's state (logic time, phase, the ball's logic position and velocity, every body's
// position and rotation), and tells whether the step was replayed.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/control/input/InputEntity.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/data/GameData.h"
#include "game/match/framework/MyRange.h"
#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/replay/CurrentStateData.h"
#include "game/match/replay/ReplayRecords.h"
#include "game/match/replay/SaveDataRelativeToBody.h"
#include "game/match/replay/SaveEveryFrameData.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/AnimationController.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "tests/game/match/pitch/PhaseFixture.h"

// Kicks at logic times: the ball is put at `from` and kicked with `velocity`; a pass or a shot
// asks for a snapshot, as the kicking states do. A shot's height is drawn through the recording
// random source, as the computer's shots are aimed.
class ScriptedKicks : public SingletonState<ScriptedKicks, SoccerTeamEntity> {
public:
    struct Kick {
        float at;
        engine::Vector3 from;
        engine::Vector3 velocity;
        bool passOrShot;
        bool drawsItsHeight = false;
    };
    static inline std::vector<Kick> kicks;

    void Execute(SoccerTeamEntity*) override {
        SoccerPitch& pitch = *SoccerPitch::GetInstance();
        const float now = MatchState::Current().clock.LogicTime;
        for (const Kick& kick : kicks) {
            if (kick.at > now || kick.at <= now - MatchState::Current().pitch.updateTime) continue;
            engine::Vector3 velocity = kick.velocity;
            if (kick.drawsItsHeight) velocity.y = MyRange::GetRandomFloat(MyRange::TickSeed(), 0.5f, 2.0f);
            pitch.Ball()->SetPosition(kick.from);
            pitch.Ball()->Kick(velocity);
            if (kick.passOrShot) pitch.ShouldSaveCurrentFrameData();
        }
    }
    bool OnMessage(SoccerTeamEntity* entity, const Telegram& telegram) override {
        return SoccerTeamStates::GlobalSoccerTeamState::GetInstance()->OnMessage(entity, telegram);
    }
};

// What a logic step left: compared bit for bit between a live step and its replay.
struct StepState {
    float logicTime = 0.0f;
    pitch_state phase = pitch_state::GameStartState;
    engine::Vector3 ballPosition;
    engine::Vector3 ballVelocity;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Quaternion> rotations;

    bool operator==(const StepState&) const = default;
};

// Most of what a snapshot puts back, in values a test can compare: the step's state, the phase's
// progress, the clocks, the ball, every body's movement, clips and activity, the sides, the input
// and control entities and the recorded lists. The ball's earlier position is left out: putting
// the ball back moves it, which makes its present position the earlier one.
struct MatchFingerprint {
    struct Body {
        run_mode runMode;
        const void* moveState;
        const void* subState;
        animation_type clip;
        bool active;
        bool holdsBall;

        bool operator==(const Body&) const = default;
    };

    StepState step;
    const void* pitchState = nullptr;
    GameBallOutSubStates ballOutStep{};
    PitchStartState startStep{};
    ServeType serveType{};
    bool hasGetGoal = false;
    bool phaseTimerOver = false;
    float executionTime = 0.0f;
    int loops = 0;
    float clock = 0.0f;
    CurrentGameTimeStage clockStage{};
    int serveTeam = -1;
    team_color controlTeam{};
    team_color lastTouch{};
    pitch_state previousPhase{};
    engine::Vector3 ballLogicPosition;
    engine::Vector3 ballOut;
    int ballRegion = 0;
    bool ballShows = false;
    std::vector<Body> bodies;
    // Per side: its controller and taker (IdOf), whether it serves, its state.
    std::vector<int> sides;
    std::vector<const void*> sideStates;
    const void* inputState = nullptr;
    int controlled = -1;
    const void* controlState = nullptr;
    InputAndRandomInfo lengths;
    InputAndRandomInfo readPositions;

    bool operator==(const MatchFingerprint&) const = default;
};

class ReplayTest : public PhaseTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kSeed = 3;
    static constexpr int kEasy = 0;
    static constexpr int kNormal = 1;
    // A shot from here at the near post of the goal blue attacks in the first half scores.
    static constexpr engine::Vector3 kShotSpot{2.0f, 0.1f, 44.0f};
    static constexpr engine::Vector3 kPassSpot{-6.0f, 0.1f, 20.0f};

    void SetUp() override { NewMatch(); }
    void TearDown() override {
        ScriptedKicks::kicks.clear();
        engine::Clock::SetSource(nullptr);
        PhaseTest::TearDown();
    }
    // The same match every time for a seed and difficulty: the generator and the clock seeded, a
    // new loop (the physics steps from the start), a new match with no kicks scripted yet. At the
    // easy setting the footballers take 2.5 s over each decision on the ball, so that none of
    // them kicks in the few seconds the scripted kicks play after a restart.
    void NewMatch(int seed = kSeed, int difficulty = kEasy) {
        ScriptedKicks::kicks.clear();
        events.clear();
        GameData::SaveSettingDifficultyLevel(difficulty);
        engine::HeadlessBackend::MakeReproducible(seed);
        StartMatch(kFrame, true);
        Red().TeamEntity()->GetFSM()->SetGlobalState(ScriptedKicks::GetInstance());
    }

    static engine::Vector3 ShotVelocity(const engine::Vector3& from = kShotSpot) {
        const engine::Vector3 target{3.0f, 0.5f, 54.0f};
        return (target - from).Normalized() * 25.0f;
    }
    static engine::Vector3 PassVelocity() { return (kShotSpot - kPassSpot).Flat().Normalized() * 15.0f; }
    // A shot 1.2 s from now that scores, and a pass 0.4 s from now before it when asked.
    static void ScriptGoal(bool pass, bool shotAsksForSnapshot = true) {
        const float now = MatchState::Current().clock.LogicTime;
        ScriptedKicks::kicks.clear();
        if (pass) ScriptedKicks::kicks.push_back({now + 0.4f, kPassSpot, PassVelocity(), true});
        ScriptedKicks::kicks.push_back({now + 1.2f, kShotSpot, ShotVelocity(), shotAsksForSnapshot, true});
    }

    // The walk-on skipped with a touch, or the restart after a replay: whether the kick-off is
    // taken and the ball in play live.
    static bool KickedOff() {
        InputEntity::SetTouched(MatchState::Current().pitch.pitchCurrentState == pitch_state::GameStartState);
        const MatchState& match = MatchState::Current();
        return match.pitch.pitchCurrentState == pitch_state::GamePlaying && !match.pitchReplay.isPlayingBack;
    }
    bool PlayFromTheKickOff() {
        const bool playing = RunUntil(KickedOff);
        InputEntity::SetTouched(false);
        return playing;
    }

    // --- Watching the steps ---
    bool ReplayUnderWay() const { return Count("replay_start") > Count("replay_end"); }
    StepState TakeStepState() const {
        StepState state;
        state.logicTime = MatchState::Current().clock.LogicTime;
        state.phase = MatchState::Current().pitch.pitchCurrentState;
        // During a replay the ball, too, is drawn ahead of its logic position.
        state.ballPosition = MatchState::Current().pitchReplay.isPlayingBack ? pitch->m_dSoccerPitchData.ballPosLinear
                                                        : pitch->Ball()->GetPosition();
        state.ballVelocity = pitch->Ball()->GetVelocity();
        for (Player* body : Bodies()) {
            state.positions.push_back(body->Pos());
            state.rotations.push_back(body->Rotation());
        }
        return state;
    }
    std::vector<Player*> Bodies() const {
        std::vector<Player*> bodies;
        for (SoccerTeam* team : {pitch->GetRedTeam(), pitch->GetBlueTeam()}) {
            for (MyPlayerBase* member : team->GetMembers()) bodies.push_back(member->Body());
        }
        const SoccerPitchData& match = pitch->m_dSoccerPitchData;
        for (Player* referee : {match.m_pMainJuder, match.m_pLeftTopJudger, match.m_pRightDownJuder}) {
            bodies.push_back(referee);
        }
        return bodies;
    }
    // A footballer by his side and list place, which stay from one match to the next (his id
    // does not); -1 for none.
    static int IdOf(const MyPlayerBase* player) {
        if (player == nullptr || player->Team() == nullptr) return -1;
        const std::vector<MyPlayerBase*>& members = player->Team()->GetMembers();
        const auto at = std::find(members.begin(), members.end(), player);
        return static_cast<int>(player->Team()->Color()) * 100 + static_cast<int>(at - members.begin());
    }
    MatchFingerprint Fingerprint() const {
        MatchFingerprint f;
        const SoccerPitchData& match = pitch->m_dSoccerPitchData;
        const SoccerPitchEntityData& phase = match.pitchEntity->m_dSoccerPitchEntityData;
        f.step = TakeStepState();
        f.pitchState = phase.m_pStateMachine->GetCurrentState();
        f.ballOutStep = phase.currentGameBallOutSubStates;
        f.startStep = phase.currentPitchStartState;
        f.serveType = phase.currentServeType;
        f.hasGetGoal = phase.hasGetGoal;
        f.phaseTimerOver = phase.CommonTimeRegulator.IsTimeEnd();
        f.executionTime = match.executionTime;
        f.loops = match.loops;
        f.clock = match.gameTimeControl.currentRunSumTime;
        f.clockStage = match.gameTimeControl.currentGameTimeStage;
        f.serveTeam = match.m_pServeTeam != nullptr ? static_cast<int>(match.m_pServeTeam->Color()) : -1;
        f.controlTeam = match.m_pCurrentControlTeam;
        f.lastTouch = MatchState::Current().pitch.lastTouchTheSoccerTeam;
        f.previousPhase = MatchState::Current().pitch.pitchPreviousState;
        f.ballLogicPosition = MatchState::Current().ball.m_vPosition;
        f.ballOut = MatchState::Current().ball.m_vOutPos;
        f.ballRegion = MatchState::Current().ball.ballRegion;
        f.ballShows = pitch->Ball()->Owner().ActiveSelf();
        for (Player* body : Bodies()) {
            const auto& movement = body->m_dPlayerData.m_pPlayerMoveMachine;
            const auto& sub = body->m_player->m_dMyPlayerBaseData.m_pSubMathchine;
            f.bodies.push_back({body->GetCurrentRunMode(), movement ? movement->GetCurrentState() : nullptr,
                                sub ? sub->GetCurrentState() : nullptr, body->animationCtrl->currentAnimTypeLayer0,
                                body->Owner().ActiveSelf(), body->bodyBall != nullptr && body->bodyBall->ActiveSelf()});
        }
        for (SoccerTeam* team : {pitch->GetRedTeam(), pitch->GetBlueTeam()}) {
            const SoccerTeamData& side = team->m_dSoccerTeamData;
            f.sides.insert(f.sides.end(), {IdOf(side.m_pControllingPlayer), IdOf(side.teamServer), side.isServeTeam});
            f.sideStates.push_back(team->TeamEntity()->GetFSM()->GetCurrentState());
        }
        f.inputState = match.inputEntity->GetFSM()->GetCurrentState();
        const Player* controlled = match.m_pControlledPlayer->ControlledPlayer();
        f.controlled = controlled != nullptr ? IdOf(controlled->m_player) : -1;
        f.controlState = match.m_pControlledPlayer->GetFSM() ? match.m_pControlledPlayer->GetFSM()->GetCurrentState()
                                                             : nullptr;
        f.lengths = ReplayRecords::Lengths(MatchState::Current());
        const MatchState& record = MatchState::Current();
        f.readPositions = {record.range.randomIntCurrentIndex, record.range.randomFloatCurrentIndex,
                           record.everyFrame.CurrentFrameNumber, record.body.m_dBoolDataRelativeToBodyIndex,
                           record.body.m_dVec3DataRelativeToBodyIndex};
        return f;
    }

    // Frames until done (at most limit), handing each logic step's state to `step` with whether
    // the step was replayed.
    bool RunSteps(const std::function<bool()>& done, const std::function<void(const StepState&, bool)>& step,
                  int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) {
            const int before = pitch->StepsRun();
            loop->RunFrame();
            if (pitch->StepsRun() != before) step(TakeStepState(), ReplayUnderWay());
        }
        return done();
    }

    // Keeps every live step's state and compares each replayed step with the live step of the
    // same logic time: how many were compared, had no live twin, or differed from it.
    struct LiveStretch {
        std::map<uint32_t, StepState> live;
        int compared = 0;
        int unmatched = 0;
        int different = 0;

        void Take(const StepState& state, bool replayed) {
            const uint32_t key = std::bit_cast<uint32_t>(state.logicTime);
            if (!replayed) {
                live[key] = state;
                return;
            }
            const auto twin = live.find(key);
            if (twin == live.end()) {
                ++unmatched;
                return;
            }
            ++compared;
            if (!(twin->second == state)) ++different;
        }
    };

    const KeptEvent& Last(const std::string& kind) const { return *LastEvent(kind); }
    int Count(const std::string& kind) const {
        int count = 0;
        for (const KeptEvent& kept : events) count += kept.event.kind == kind ? 1 : 0;
        return count;
    }
    // The value of a named number of the event.
    static float NumberOf(const KeptEvent& kept, const std::string& name) {
        for (const auto& [field, value] : kept.event.fields) {
            if (field != name) continue;
            if (std::holds_alternative<int>(value)) return static_cast<float>(std::get<int>(value));
            if (std::holds_alternative<float>(value)) return std::get<float>(value);
        }
        return -1.0f;
    }
};
