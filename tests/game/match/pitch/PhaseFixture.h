#pragma once
// A built match with the screen manager and the match's screen creators, run in logic steps of
// 1/32 s (replays off: one step of each frame's length), so that every wait of the phases falls
// exactly on a step. The match's events are kept with the logic time they happened at.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_GamePause_Creator.h"
#include "game/ui/screens/MatchScreens.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "tests/game/match/pitch/MatchFixture.h"

class PhaseTest : public MatchTest {
protected:
    static constexpr float kStep = 1.0f / 32.0f;

    struct KeptEvent {
        MatchEvent event;
        float logicTime;

        // The named value as text (numbers are not compared here).
        std::string Text(const std::string& name) const {
            for (const auto& [field, value] : event.fields) {
                if (field == name) return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
            }
            return "";
        }
    };

    void SetUp() override { StartMatch(kStep, false); }
    // The screens and a built match on frames of that length, with replays on or off.
    void StartMatch(float frameLength, bool replays) {
        SoccerPitch::enablePlayingBack = replays;
        StartLoop(frameLength);
        MatchState::Current() = MatchState{};
        engine::Object* shell = engine::Scene::CreateObject("UI_Manage");
        screens = shell->Add<UI_Manage>();
        shell->Add<UI_DoubleTouch_Creator>();
        shell->Add<UI_PlayingUI_Creator>();
        shell->Add<UI_GamePause_Creator>();
        RegisterMatchScreens();
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        MatchEventLog::Listen([this](const MatchEvent& e) { events.push_back({e, MatchState::Current().clock.LogicTime}); });
    }
    void TearDown() override {
        MatchEventLog::Listen(nullptr);
        engine::Time::SetScale(1.0f);
    }

    // A new match, as the loading scene starts one: at time scale 1, with no events kept.
    void Reload() {
        engine::Time::SetScale(1.0f);
        pitch = LoadMatch();
        events.clear();
    }
    SoccerPitchData& Match() { return pitch->m_dSoccerPitchData; }
    SoccerTeam& Blue() { return *pitch->GetBlueTeam(); }
    SoccerTeam& Red() { return *pitch->GetRedTeam(); }
    SoccerPitchEntityData& Phase() { return Match().pitchEntity->m_dSoccerPitchEntityData; }

    // Frames until the phase is `phase`, at most `limit`; whether it came.
    bool RunUntil(pitch_state phase, int limit = 2000) {
        return RunUntil([phase] { return MatchState::Current().pitch.pitchCurrentState == phase; }, limit);
    }
    bool RunUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit && !done(); ++i) loop->RunFrame();
        return done();
    }
    // The logic time the match entered the phase last, or -1.
    float EnteredAt(pitch_state phase) const {
        float at = -1.0f;
        for (const KeptEvent& kept : events) {
            if (kept.event.kind == "phase" && kept.Text("to") == PitchStateName(phase)) at = kept.logicTime;
        }
        return at;
    }
    const KeptEvent* LastEvent(const std::string& kind) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->event.kind == kind) return &*it;
        }
        return nullptr;
    }
    // Whether the screen manager was asked to show `screen`.
    bool AskedToShow(UI_Manage_Message screen) const {
        for (const auto& [hide, show] : screens->requests) {
            if (show == screen) return true;
        }
        return false;
    }

    SoccerPitch* pitch = nullptr;
    UI_Manage* screens = nullptr;
    std::vector<KeptEvent> events;
};
