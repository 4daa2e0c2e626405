#include "apps/football-sim/SimRun.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "apps/football-sim/SimSignals.h"
#include "apps/football/GameStartup.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/control/input/ScriptedUser.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/replay/CurrentStateData.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/ShellScenes.h"
#include "game/ui/framework/UI_Manage.h"

namespace footballsim {

namespace {

// A side reduced to this many footballers has forfeited.
constexpr int kForfeitSize = 6;
// The frames the way into a match may take, through the launch scene and "GameLoading".
constexpr int kMostFramesToTheMatch = 600;

bool Forfeited(const SoccerPitch& pitch) {
    return pitch.GetRedTeam()->MemberCount() <= kForfeitSize || pitch.GetBlueTeam()->MemberCount() <= kForfeitSize;
}

using TeamRecord = std::optional<CountryTeamProperties>;

// Stores the user's current record of the mode as a copy of the team's initial record, as the
// team choice does; a current record of that team already stored (a kept data folder) stays.
void StoreCurrentRecord(int team, TeamRecord (*current)(), TeamRecord (*initial)(int),
                        void (*store)(const CountryTeamProperties&)) {
    const TeamRecord stored = current();
    if (stored && stored->ID == team) return;
    if (const TeamRecord chosen = initial(team)) store(*chosen);
}

// A group match needs the user's country in the stored draw: without it, a new draw, as the
// game makes one when a country is chosen.
void PlaceInTheDraw(int country) {
    GameData::ReadWorldCupCountryGroup32();
    const auto& draw = GameData::world_cup_group_32;
    if (!GameData::ReadWorldCupHasSplitGroup() || std::find(draw.begin(), draw.end(), country) == draw.end())
        GameData::ReSplitGroupWorldCup();
}

}  // namespace

// The engine of the run, in the order it must be made: the backend, the main loop, then the
// start-up.
struct SimRun::Engine {
    explicit Engine(float frameLength) : backend(frameLength), loop(backend) {}

    engine::HeadlessBackend backend;
    engine::MainLoop loop;
    football::GameStartup startup;
};

SimRun::SimRun(const SimOptions& options) : options_(options) {
    engine::HeadlessBackend::MakeReproducible(options.seed);
    engine::Screen::height = SimOptions::kTierScreenHeights[options.qualityTier];
    if (!OpenDataFolder()) return;
    if (!events_.WriteTo(options.eventsFile)) {
        error_ = "cannot write the event file " + options.eventsFile;
        return;
    }
    if (!standTrace_.WriteTo(options.standTraceFile)) {
        error_ = "cannot write the stand trace " + options.standTraceFile;
        return;
    }
    engine_ = std::make_unique<Engine>(options.frameLength);
    // Nobody looks at the frames: what only the picture shows is left undone.
    engine_->backend.SetFramesSeen(false);
    football::GameStartup::OpenSavedGame(dataDir_);
    // The game plays on with a store it cannot open, in memory; a store asked for is to be kept.
    const engine::KeyValueStore& store = engine::Store::Current();
    if (!options.dataDir.empty() && (store.File().empty() || store.ReadOnly())) {
        error_ = "the store in " + dataDir_ + " cannot be kept (the log says why)";
        return;
    }
    // The computer plays both sides: a new user's first-match tutorial has nobody to answer it
    // (with --tutorial each match clears it again, for the scripted user).
    GameData::SaveTutorialPlayingHasShown(1);
    if (ChooseTheMatch()) engine::SceneManager::LoadScene(ShellScenes::LaunchSceneName);
}

SimRun::~SimRun() {
    engine_.reset();
    engine::Clock::SetSource(nullptr);
    std::error_code ignored;
    // Only a folder the run made itself is removed.
    if (removeDataDir_) std::filesystem::remove_all(dataDir_, ignored);
}

bool SimRun::OpenDataFolder() {
    std::error_code failed;
    if (!options_.dataDir.empty()) {
        dataDir_ = options_.dataDir;
        std::filesystem::create_directories(dataDir_, failed);
        if (failed || !std::filesystem::is_directory(dataDir_)) error_ = "cannot use the data folder " + dataDir_;
        return error_.empty();
    }
    std::string pattern = (std::filesystem::temp_directory_path(failed) / "football-sim-XXXXXX").string();
    if (failed || mkdtemp(pattern.data()) == nullptr) {
        error_ = "cannot make a temporary data folder";
        return false;
    }
    dataDir_ = pattern;
    removeDataDir_ = true;
    return true;
}

// Writes the match length to the store, and for one match the teams (a season or a cup chooses
// its own, SimCompetition), as the menus would.
bool SimRun::ChooseTheMatch() {
    if (!options_.season && !options_.cup) ChooseTheTeams();
    for (int option = 0; option < GameData::HalfLengthOptions; ++option) {
        GameData::SaveSettingSystemHalfLength(option);
        if (GameData::ReadSettingSystemGameTime() == options_.matchLength) return true;
    }
    error_ = "no match of " + std::to_string(options_.matchLength) + " s; see --help for the lengths";
    return false;
}

// The mode, the teams with the user's current record and the World Cup round.
void SimRun::ChooseTheTeams() const {
    using R = ReadTeamAndPlayerData;
    GameData::SaveCurrentSelectWhichGameMode(options_.mode);
    switch (options_.mode) {
        case GM_Country:
            GameData::SaveMyCountryTeamNumber(options_.userTeam);
            GameData::SaveCountryOppsTeamNumber(options_.opponentTeam);
            if (options_.cupStage == Progress_32) PlaceInTheDraw(options_.userTeam);
            GameData::SaveWorldCupCountryCurrentProgress(options_.cupStage);
            StoreCurrentRecord(options_.userTeam, &R::GetTeamCountryCurrentData, &R::GetTeamCountryInitialData,
                               &R::SetTeamCountryCurrentData);
            break;
        case GM_QuickPlay:
            GameData::SaveQuickPlayMyTeamNumber(options_.userTeam);
            GameData::SaveQucikPlayeOppsTeamNumber(options_.opponentTeam);
            StoreCurrentRecord(options_.userTeam, &R::GetTeamQuickPlayCurrentData, &R::GetTeamClubInitialData,
                               &R::SetTeamQuickPlayCurrentData);
            break;
        default:
            // The club choice starts a season: a new fixture order and an empty table.
            if (GameData::ReadIsFirstTimeChooseLeague() || GameData::ReadMyClubTeamNumber() != options_.userTeam) {
                GameData::SaveMyClubTeamNumber(options_.userTeam);
                GameData::ClearClubAllScoreAndResplitGroup();
                GameData::SaveIsFirstTimeChooseLeague(false);
            }
            GameData::SaveClubOppsTeamNumber(options_.opponentTeam);
            StoreCurrentRecord(options_.userTeam, &R::GetTeamClubCurrentData, &R::GetTeamClubInitialData,
                               &R::SetTeamClubCurrentData);
            break;
    }
}

bool SimRun::Stopped() {
    if (SimSignals::Caught() == 0) return false;
    error_ = SimSignals::Why();
    return true;
}

bool SimRun::OutputFailed() {
    if (events_.Failed()) {
        error_ = "writing the event file " + options_.eventsFile + " failed; the run is stopped";
    } else if (standTrace_.Failed()) {
        error_ = "writing the stand trace " + options_.standTraceFile + " failed; the run is stopped";
    }
    return !error_.empty();
}

// Into the match as the game goes there: a match is played after "GameLoading" with
// Loading_Playing, which the launch scene reaches by itself and a finished match leaves for.
SoccerPitch* SimRun::EnterTheMatch() {
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
    UI_Manage* screens = UI_Manage::GetInstance();
    if (screens == nullptr) return nullptr;
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    // The launch scene reaches "GameLoading" by itself, and a match left through the result
    // screens is there already.
    if (scene != ShellScenes::LaunchSceneName && scene != UI_Manage::kLoadingScene)
        screens->HandleMessage(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Loading_GameLoadingScene);
    for (int frame = 0; frame < kMostFramesToTheMatch && SoccerPitch::GetInstance() == nullptr && !Stopped(); ++frame)
        engine_->loop.RunFrame();
    return SoccerPitch::GetInstance();
}

std::optional<SimResult> SimRun::PlayMatch() {
    if (!error_.empty()) return std::nullopt;
    events_.Listen();
    // The computer plays both sides, or the red side against a new user on the blue.
    SoccerPitch::ComputerDrivesBothSides = !options_.tutorial;
    if (options_.tutorial) GameData::SaveTutorialPlayingHasShown(0);
    SimResult result;
    SoccerPitch* pitch = EnterTheMatch();
    if (Stopped()) return std::nullopt;
    if (pitch == nullptr) {
        error_ = "no match could be built (the log says why)";
        return std::nullopt;
    }
    std::optional<ScriptedUser> user;
    if (options_.tutorial) {
        if (pitch->m_dMatchState.pitch.pitchCurrentState != pitch_state::GameTutorial) {
            error_ = "the match began without its tutorial: the stored settings have the tutorials off";
            return std::nullopt;
        }
        user.emplace(engine_->backend.ScriptedInput(), options_.seed);
    }
    standTrace_.Follow(*pitch);
    if (options_.stallWatch) stallWatch_.Follow(*pitch);
    // The frame that switched to the match scene was the match's first.
    result.frames = 1;
    const std::clock_t cpuStart = std::clock();
    const auto wallStart = std::chrono::steady_clock::now();
    SimScreenFlow screens(engine_->loop, engine_->backend.ScriptedInput());
    int framesWithoutStep = 0;
    while (result.end.empty()) {
        if (OutputFailed() || Stopped()) return std::nullopt;
        // A break stands still until the rest screen's Resume is tapped.
        const bool resting = pitch->m_dMatchState.pitch.pitchCurrentState == pitch_state::GamePause;
        if (resting) screens.TapResume();
        const bool frozen = !resting && engine::Time::Scale() == 0.0f;
        if (frozen && pitch->m_dMatchState.pitch.pitchCurrentState == pitch_state::GameOver) {
            result.end = "game_over";
        } else if (frozen && Forfeited(*pitch)) {
            result.end = "forfeit";
            result.forfeitSide = pitch->GetRedTeam()->MemberCount() <= kForfeitSize ? "red" : "blue";
        } else if (frozen) {
            result.end = "frozen";
        } else if (!stallWatch_.Stall().empty()) {
            result.end = "stalled";
            result.stall = stallWatch_.Stall();
        } else if (pitch->StepsRun() >= options_.maxSteps) {
            result.end = "step_limit";
        } else if (framesWithoutStep >= options_.maxSteps) {
            engine::Log::Error("football-sim: " + std::to_string(framesWithoutStep) +
                               " frames in a row ran no logic step; the match is stopped");
            result.end = "frozen";
        } else {
            const int stepsBefore = pitch->StepsRun();
            if (user) user->BeforeFrame();
            engine_->loop.RunFrame();
            ++result.frames;
            framesWithoutStep = pitch->StepsRun() == stepsBefore ? framesWithoutStep + 1 : 0;
        }
    }
    stallWatch_.Stop();
    events_.Flush();
    standTrace_.Flush();
    if (OutputFailed()) return std::nullopt;
    result.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const SoccerPitchData& match = pitch->m_dSoccerPitchData;
    result.clockStage = CurrentGameTimeStageName(match.gameTimeControl.currentGameTimeStage);
    result.score = *match.m_pScoreController;
    result.shootout = events_.Shootout();
    result.replays = events_.Replays();
    result.openPlay = events_.OpenPlay();
    result.replayPeakBytes = CurrentStateData::PeakBytes(pitch->m_dMatchState);
    result.logicSteps = pitch->StepsRun();
    result.logicTime = pitch->m_dMatchState.clock.LogicTime;
    if (result.end == "game_over" || result.end == "forfeit") {
        const bool left = screens.PlayToTheEnd(result.earnings);
        if (Stopped()) return std::nullopt;
        if (!left) {
            error_ = "the match did not leave through the result screens (the log says where it stood)";
            return std::nullopt;
        }
    }
    return result;
}

}  // namespace footballsim
