#pragma once
// A built match standing still, in which the user steers one blue footballer: each step runs
// the input entity's hand-over, that footballer's body and the user-control entity, in the
// match loop's order, with the ball held where the test puts it. The stick and the buttons
// reach the input pool as the pad would report them. The match's events are kept as they come.

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/physics/PhysicsBody.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/Goal.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

class ControlSceneTest : public MatchTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        MatchState::Current().pitch.updateTime = kStep;
        Blue().LostControl();
        Red().LostControl();
        input().ChangeStatesFSM(InputEntityStates::DoubleTouchState::GetInstance());
        MatchEventLog::Listen([this](const MatchEvent& event) { events.push_back(event); });
    }
    void TearDown() override {
        MatchEventLog::Listen(nullptr);
    }

    SoccerTeam& Blue() { return *pitch->GetBlueTeam(); }
    SoccerTeam& Red() { return *pitch->GetRedTeam(); }
    MyControlPlayer& User() { return *pitch->m_dSoccerPitchData.m_pControlledPlayer; }
    InputEntity& input() { return *pitch->m_dSoccerPitchData.inputEntity; }
    MyPlayerBase* Member(int index) { return Blue().GetMembers()[static_cast<size_t>(index)]; }
    // Into the pitch, away from the blue goal.
    engine::Vector3 Forward() { return Blue().HomeGoal()->Facing(); }

    // The user takes member `index`, standing at `at` facing `yaw`, in `state`.
    Player& Take(int index, const engine::Vector3& at, float yaw, State<MyControlPlayer>* state) {
        Player& body = *Member(index)->Body();
        body.SetPosition(at);
        body.SetRotation(yaw);
        body.SetVelocity(engine::Vector3::zero());
        User().SetControlPlayer(&body, state);
        return body;
    }
    // The stick held at a screen angle (degrees clockwise from up), pushed to `reach` screen widths.
    static void PushStick(float screenAngle, float reach = 0.1f) {
        const engine::Vector2 centre = InputEntityStates::DoubleTouchState::RockStartPosition();
        const float a = screenAngle * 0.017453292f;
        if (!MatchState::Current().inputPool.isMoveTouchTheRock) InputEntity::FirstTouchTheRock(centre);
        InputEntity::MoveTouchTheRock({centre.x + std::sin(a) * reach,
                                       centre.y + std::cos(a) * reach * static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height)});
    }
    static void ReleaseStick() { InputEntity::EndTouchTheRock(); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            MatchState::Current().clock.LogicTime += kStep;
            input().MyUpdate();
            if (Player* body = User().ControlledPlayer()) body->MyUpdate();
            User().MyUpdate();
        }
    }
    // One step of the hand-over and the control states alone: they decide on the body as it
    // stands.
    void Decide() {
        MatchState::Current().clock.LogicTime += kStep;
        input().MyUpdate();
        User().MyUpdate();
    }
    engine::Vector3 BallVelocity() { return pitch->Ball()->GetVelocity(); }
    bool Kicked() { return BallVelocity().SqrMagnitude() > 1e-4f; }
    // Steps until the ball moves, at most `seconds`; the time taken.
    float StepUntilKicked(float seconds) {
        float time = 0.0f;
        while (!Kicked() && time < seconds) {
            Step();
            time += kStep;
        }
        return time;
    }
    bool InState(State<MyControlPlayer>* state) { return User().GetFSM() != nullptr && User().GetFSM()->IsInState(state); }

    // The events of one kind heard so far, and a field of one of them as its type.
    std::vector<MatchEvent> EventsOf(const std::string& kind) const {
        std::vector<MatchEvent> of;
        for (const MatchEvent& event : events)
            if (event.kind == kind) of.push_back(event);
        return of;
    }
    template <typename T>
    static T FieldOf(const MatchEvent& event, const std::string& name) {
        for (const auto& [field, value] : event.fields)
            if (field == name && std::holds_alternative<T>(value)) return std::get<T>(value);
        ADD_FAILURE() << event.kind << " has no field " << name;
        return T{};
    }
    static int IdOf(const MyPlayerBase* player) { return player->m_dMyPlayerBaseData.m_PlayerInfo.playerID; }

    SoccerPitch* pitch = nullptr;
    std::vector<MatchEvent> events;
};
