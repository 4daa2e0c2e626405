#pragma once
// A headless loop with the physics module, a store holding two club records (the user's team 3
// and the opponent 7, tutorials off), a test host, and the match scene "football" ready to load.
// The match controller's class-wide switches start from their defaults in every test, and the
// match's shared values from a fresh record.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/TestHost.h"
#include "engine/json/Json.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsModule.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/GameData.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/FootballScene.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "tests/game/data/TempStore.h"
#include "tests/game/match/pitch/FreshMatchState.h"

class MatchTest : public ::testing::Test {
protected:
    static constexpr int kUserTeam = 3;
    static constexpr int kOpponentTeam = 7;

    MatchTest() {
        SoccerPitch::enablePlayingBack = true;
        SoccerPitch::ShowBackNumber = true;
        SoccerPitch::UseRigidbody = true;
        SoccerPitch::ShowShadow = true;
        SoccerPitch::ComputerDrivesBothSides = true;
        SoccerPitch::usingSingerSurface = false;
        SoccerPitchData::Max_Frame_Skip = 3;
        engine::Host::Install(&host);
        GameData::SaveTeamsClubSumNumber(GameData::TeamCount);
        GameData::SaveTeamsCountrySumNumber(GameData::TeamCount);
        for (const int team : {kUserTeam, kOpponentTeam}) {
            GameData::SaveTeamsClubInitialData(team, engine::json::Write(Record(team)));
            GameData::SaveTeamsCountryInitialData(team, engine::json::Write(Record(team)));
        }
        GameData::SaveMyClubTeamNumber(kUserTeam);
        GameData::SaveMyCountryTeamNumber(kUserTeam);
        GameData::SaveClubOppsTeamNumber(kOpponentTeam);
        GameData::SaveCountryOppsTeamNumber(kOpponentTeam);
        GameData::SaveQuickPlayMyTeamNumber(kUserTeam);
        GameData::SaveQucikPlayeOppsTeamNumber(kOpponentTeam);
        GameData::SaveSettingTutorials(false);
        FootballScene::Register();
        StartLoop(1.0f / 60.0f);
    }
    ~MatchTest() override {
        loop.reset();
        engine::Host::Install(nullptr);
    }

    static CountryTeamProperties Record(int team) {
        CountryTeamProperties record;
        record.ID = team;
        record.name = "Team " + std::to_string(team);
        record.teamSquad = team % 12;
        for (int slot = 0; slot < CountryTeamProperties::StartingCount; ++slot) {
            record.teammatesStarting[static_cast<size_t>(slot)] = team * 100 + slot;
        }
        return record;
    }

    // A new loop on frames of the given length (the scene goes with the old one).
    void StartLoop(float frameLength) {
        loop.reset();
        backend = std::make_unique<engine::HeadlessBackend>(frameLength);
        StartLoopOn(*backend);
    }
    // A new loop on another backend, such as the desktop's (the scene goes with the old one).
    void StartLoopOn(engine::Backend& on) {
        loop.reset();
        loop = std::make_unique<engine::MainLoop>(on);
        engine::Time::SetFixedStep(0.02f);
    }
    // Loads the match scene; the controller, or null when no match was built.
    SoccerPitch* LoadMatch() {
        engine::SceneManager::LoadScene(FootballScene::SceneName);
        return SoccerPitch::GetInstance();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) loop->RunFrame();
    }
    // Holds the ball still at `position` (gravity off), so that the logic reads it there.
    static void HoldBallAt(SoccerPitch& pitch, const engine::Vector3& position) {
        SoccerBall* ball = pitch.Ball();
        ball->Body()->SetUseGravity(false);
        ball->StopBall();
        ball->SetPosition(position);
    }

    // First, so that it goes last, after the loop and the pitch in it.
    FreshMatchState fresh;
    TempStore store;
    engine::TestHost host;
    engine::physics::PhysicsModule physics;
    std::unique_ptr<engine::HeadlessBackend> backend;
    std::unique_ptr<engine::MainLoop> loop;
};
