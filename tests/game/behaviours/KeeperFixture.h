#pragma once
// A built match put straight into open play, one logic step of 0.04 s per frame (replays off),
// on a counting clock so that every draw is seeded: the clock stands still, red has the ball with
// its number 10 and every outfield footballer stands beyond the halfway line, so that blue's keeper faces
// the ball alone in the left half (his goal line at z = -52.55745, his home point (0, 0, -51.55745)).
// The keeper's events are kept with the logic time they happened at.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "game/behaviours/goalkeeper/GoalKeeper.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

class KeeperTest : public MatchTest {
protected:
    static constexpr float kStep = 0.04f;
    static constexpr engine::Vector3 kHome{0.0f, 0.0f, -51.55745f};
    static constexpr float kGoalLineZ = -52.55745f;

    struct KeptEvent {
        MatchEvent event;
        float logicTime;

        std::string Text(const std::string& name) const {
            for (const auto& [field, value] : event.fields) {
                if (field == name && std::holds_alternative<std::string>(value)) return std::get<std::string>(value);
            }
            return "";
        }
        float Number(const std::string& name) const {
            for (const auto& [field, value] : event.fields) {
                if (field == name && std::holds_alternative<float>(value)) return std::get<float>(value);
            }
            return NAN;
        }
    };

    void SetUp() override {
        engine::Clock::SetSource(std::make_unique<engine::CountingTickSource>(Seed()));
        SoccerPitch::enablePlayingBack = false;
        StartLoop(kStep);
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        RunFrames(1);
        OpenPlay();
        MatchEventLog::Listen([this](const MatchEvent& e) { events.push_back({e, MatchState::Current().clock.LogicTime}); });
    }
    void TearDown() override {
        MatchEventLog::Listen(nullptr);
        engine::Clock::SetSource(nullptr);
    }
    virtual int Seed() const { return 18; }

    // Open play with the clock stopped, red in possession, the pitch clear and the keeper at home.
    void OpenPlay() {
        pitch->ChangePitchState(pitch_state::GamePlaying);
        pitch->m_dSoccerPitchData.gameTimeControl.SetGameTimeEnable(false);
        ClearThePitch();
        pitch->ResetBallActive();
        pitch->SetControlTeam(team_color::red, Red().GetMembers()[9]);
        PutKeeperHome();
    }
    // Every outfield footballer of both sides standing just beyond the halfway line, 1.5 m apart.
    void ClearThePitch() {
        float x = -15.0f;
        for (SoccerTeam* team : {&Blue(), &Red()}) {
            for (MyPlayerBase* member : team->GetMembers()) {
                if (member->Role() == PlayerRole::goal_keeper) continue;
                member->Body()->SetToDestation({x, 0.0f, 5.0f});
                member->Body()->SetCurrentRunMode(run_mode::Idle, engine::Vector3::zero());
                x += 1.5f;
            }
        }
    }
    void PutKeeperHome() {
        Keeper().Body()->SetToDestation(kHome);
        Keeper().Body()->SetRotation(engine::Vector3{0.0f, 0.0f, 1.0f});
        Tell(MessageType::Msg_Defending);
    }

    SoccerTeam& Blue() { return *pitch->GetBlueTeam(); }
    SoccerTeam& Red() { return *pitch->GetRedTeam(); }
    GoalKeeper& Keeper() { return *static_cast<GoalKeeper*>(Blue().GetMembers()[0]); }
    MyPlayerBaseData& Record() { return Keeper().m_dMyPlayerBaseData; }
    SoccerBall& Ball() { return *pitch->Ball(); }
    State<GoalKeeper>* KeeperState() { return Keeper().GetFSM()->GetCurrentState(); }
    bool Tell(MessageType msg) { return Keeper().HandleMessage(Telegram(0.0f, 0, Keeper().ID(), msg)); }

    // The ball still at `at`, in its third of the pitch.
    void BallAt(const engine::Vector3& at) {
        Ball().StopBall();
        Ball().SetPosition(at);
        MatchState::Current().ball.ballRegion = at.z < GameRegion::region2Left ? 1 : at.z > GameRegion::region3Left ? 3 : 2;
    }
    // The ball shown, from `from` with that velocity under gravity.
    void Shoot(const engine::Vector3& from, const engine::Vector3& velocity) {
        Ball().SetObjectActivity(true);
        Ball().StopBall();
        Ball().SetPosition(from);
        Ball().Kick(velocity);
    }
    // A ground ball from `from` at `speed` that rolls to `to`.
    void RollAt(const engine::Vector3& from, const engine::Vector3& to, float speed) {
        Shoot(from, (to - from).Flat().Normalized() * speed);
    }
    // Frames until `done`, at most `seconds` of logic time; whether it came.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const int limit = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < limit && !done(); ++i) loop->RunFrame();
        return done();
    }
    const KeptEvent* LastEvent(const std::string& kind) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->event.kind == kind) return &*it;
        }
        return nullptr;
    }
    int Count(const std::string& kind) const {
        int n = 0;
        for (const KeptEvent& kept : events) n += kept.event.kind == kind ? 1 : 0;
        return n;
    }

    SoccerPitch* pitch = nullptr;
    std::vector<KeptEvent> events;
};
