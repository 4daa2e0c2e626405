// The whole game played headless from a new installation's first launch, as a new user would: a
// friendly with the first match's lesson (the scripted user on the pad), then a league match with
// the walk-on and the line-up cards and a World Cup match (the computer on both sides); the store
// checked after each. Two runs leave the same store; each
// keeps its store and log in the build tree (playthrough/run-N).
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/football/GameStartup.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "engine/host/TestHost.h"
#include "engine/store/Store.h"
#include "game/control/input/ScriptedUser.h"
#include "game/data/GameData.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/PitchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/ui/framework/ShellScenes.h"
#include "game/ui/framework/UI_Manage.h"
#include "tests/game/ui/GameDriver.h"
#include "tests/game/ui/SetClock.h"
#include "tests/game/ui/ShellFixture.h"
#include "tests/support/FileText.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeed = 2026;
constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::DateTime kLaunchTime{2026, 3, 2, 10, 0, 0};
constexpr int64_t kLaunchUtcSeconds = 1772445600;  // the same moment on the host's UTC clock
constexpr int kScreenWait = 600;

// The store's every key and value, one a line in key order.
std::string StoreText(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    std::ostringstream text;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, value FROM entries ORDER BY key", -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(rows, 1);
            text << sqlite3_column_text(rows, 0) << " = " << (value != nullptr ? reinterpret_cast<const char*>(value) : "") << "\n";
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return text.str();
}

// What a match came to, as the game-over screen shows it.
struct MatchEnd {
    int user = 0;
    int opponent = 0;
    std::set<std::string> screensSeen;
    std::set<std::string> phasesSeen;

    // The coins the result gives: 60 for a win and 5 for each goal of its margin, 20 for a draw,
    // 5 for a loss.
    int Coins() const { return user > opponent ? 60 + 5 * (user - opponent) : user == opponent ? 20 : 5; }
};

// One run of the game on the headless backend with its store in `folder`: a fixed seed, a local
// clock and a host UTC clock standing at kLaunchTime, the host answering as the desktop's does
// (no activity, no adverts), the launch as the game's own.
class PlayThrough {
public:
    explicit PlayThrough(const fs::path& folder) : folder_(folder) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::Log::OpenFileAt(folder / "playthrough.log");
        ShellTest::StartNewRun();
        host.Answers() = engine::HostAnswers::WithoutActivity();
        host.Answers().serverTimeSeconds = kLaunchUtcSeconds;
        engine::Host::Install(&host);
        engine::Random::Platform().Reseed(kSeed);
        auto clock = std::make_unique<menutest::SetClock>();
        clock->ticks = kLaunchTime.ToTicks();
        engine::Clock::SetSource(std::move(clock));
        football::GameStartup::OpenSavedGame(folder.string());
        startup_.emplace();
        engine::SceneManager::LoadScene(ShellScenes::LaunchSceneName);
    }
    ~PlayThrough() { End(); }

    // Ends the run and closes its store; the store's contents, also kept beside it as store.txt.
    std::string End() {
        if (ended_) return StoreText(folder_ / "football.db");
        ended_ = true;
        loop.Stop();
        engine::Store::Close();
        engine::Host::Install(nullptr);
        engine::Clock::SetSource(nullptr);
        engine::Log::CloseFile();
        ShellTest::StartNewRun();
        const std::string text = StoreText(folder_ / "football.db");
        std::ofstream(folder_ / "store.txt") << text;
        return text;
    }

    // Plays the match from its loading to the game-over screen: the scripted user on the pad (or
    // the computer on both sides), each rest resumed by its button, the ball's position a number
    // throughout.
    ::testing::AssertionResult PlayMatch(MatchEnd& end, bool computerPlays = false) {
        SoccerPitch::ComputerDrivesBothSides = computerPlays;
        ::testing::AssertionResult played = PlayToTheEnd(end, computerPlays);
        SoccerPitch::ComputerDrivesBothSides = false;
        return played;
    }

    // The game-over screen left by its button, the reward screen by its own (the first time
    // after the rating prompt, answered no).
    ::testing::AssertionResult LeaveTheResults() {
        if (::testing::AssertionResult r = driver.Tap("UI_GameOver/objectNextButton/bt_Exit"); !r) return r;
        if (::testing::AssertionResult r = driver.WaitForScreen("UI_GameOver_ShowCoins", kScreenWait); !r) return r;
        driver.Frames(2);
        if (GameDriver::Tappable(GameDriver::Element(kRatePromptNo))) {
            if (::testing::AssertionResult r = driver.Tap(kRatePromptNo); !r) return r;
        }
        return driver.Tap("UI_GameOver_ShowCoins/bt_Exit");
    }

    engine::TestHost host;
    engine::HeadlessBackend backend{kFrame};
    engine::MainLoop loop{backend};
    GameDriver driver{backend, loop};

private:
    ::testing::AssertionResult PlayToTheEnd(MatchEnd& end, bool computerPlays) {
        constexpr int kMostFrames = 60 * 60 * 15;
        ScriptedUser user(backend.ScriptedInput());
        for (int frame = 0; frame < kMostFrames; ++frame) {
            if (UI_Manage::GetInstance() != nullptr) {
                for (const std::string& screen : UI_Manage::GetInstance()->ShowingScreens()) end.screensSeen.insert(screen);
            }
            const SoccerPitch* pitch = SoccerPitch::GetInstance();
            const bool inMatch = pitch != nullptr && engine::SceneManager::ActiveSceneName() == "football";
            if (inMatch) end.phasesSeen.insert(PitchStateName(SoccerPitchData::pitchCurrentState));
            if (inMatch && GameDriver::Showing("UI_GameOver")) {
                end.user = pitch->m_dSoccerPitchData.m_pScoreController->GetBlueTeamScores();
                end.opponent = pitch->m_dSoccerPitchData.m_pScoreController->GetRedTeamScores();
                return ::testing::AssertionSuccess();
            }
            if (inMatch && GameDriver::Tappable(GameDriver::Element(kRestResume))) {
                if (::testing::AssertionResult tapped = driver.Tap(kRestResume); !tapped) return tapped;
                end.screensSeen.insert("rest");
                continue;
            }
            if (inMatch && !computerPlays) user.BeforeFrame();
            driver.Frames(1);
            const engine::Vector3 ball = SoccerBall::Pos();
            if (inMatch && !(std::isfinite(ball.x) && std::isfinite(ball.y) && std::isfinite(ball.z))) {
                return ::testing::AssertionFailure() << "the ball's position is not a number at logic time "
                                                     << SoccerPitchData::LogicTime;
            }
        }
        std::string showing;
        if (UI_Manage::GetInstance() != nullptr) {
            for (const std::string& screen : UI_Manage::GetInstance()->ShowingScreens()) showing += screen + " ";
        }
        const SoccerPitch* pitch = SoccerPitch::GetInstance();
        return ::testing::AssertionFailure()
               << "no game-over screen within " << kMostFrames << " frames; showing: " << showing << "; scene "
               << engine::SceneManager::ActiveSceneName() << "; phase "
               << (pitch != nullptr ? PitchStateName(SoccerPitchData::pitchCurrentState) : "none") << ", clock stage "
               << (pitch != nullptr ? static_cast<int>(pitch->m_dSoccerPitchData.gameTimeControl.currentGameTimeStage) : -1)
               << ", logic time " << SoccerPitchData::LogicTime << ", ball " << SoccerBall::Pos().x << ", " << SoccerBall::Pos().y << ", " << SoccerBall::Pos().z;
    }


    static constexpr const char* kRestResume = "UI_GamePause/objectHalfTime/bt_Resume_Rest";
    static constexpr const char* kRatePromptNo = "UI_GameWindow/objectButtonLeftAndRight/bt_No";

    fs::path folder_;
    std::optional<football::GameStartup> startup_;
    bool ended_ = false;
};

void ExpectTheLeagueRound(const MatchEnd& match) {
    GameData::ReadClubWeScoreMy();
    GameData::ReadClubWeScoreOpp();
    GameData::ReadClubModeW();
    GameData::ReadClubModeD();
    GameData::ReadClubModeL();
    GameData::ReadClubModeGF();
    GameData::ReadClubModeGA();
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 1);
    EXPECT_EQ(GameData::Club_We_Score_My[1], match.user);
    EXPECT_EQ(GameData::Club_We_Score_Opp[1], match.opponent);
    int goalsFor = 0;
    int goalsAgainst = 0;
    for (int club = 0; club < GameData::TeamCount; ++club) {
        const size_t c = static_cast<size_t>(club);
        EXPECT_EQ(GameData::club_mode_W[c] + GameData::club_mode_D[c] + GameData::club_mode_L[c], 1) << "club " << club;
        goalsFor += GameData::club_mode_GF[c];
        goalsAgainst += GameData::club_mode_GA[c];
    }
    EXPECT_EQ(goalsFor, goalsAgainst);
}

// The kits screen's Next, then My Squad's.
void FromTheKitsToTheKickOff(GameDriver& d) {
    EXPECT_TRUE(d.WaitForScreen("UI_ChooseKits", kScreenWait));
    EXPECT_TRUE(d.Tap("UI_ChooseKits/bt_Next"));
    EXPECT_TRUE(d.WaitForScreen("UI_MySquad", kScreenWait));
    EXPECT_TRUE(d.Tap("UI_MySquad/bt_Next"));
}

// Plays the run, its store's contents kept as store.txt in the folder at the end.
std::string PlayTheWholeGame(const fs::path& folder) {
    engine::LogCapture log;
    PlayThrough run(folder);
    GameDriver& d = run.driver;

    // The first launch of the installation, the curtain, the main menu.
    EXPECT_EQ(GameData::ReadMySumCoins(), 400);
    EXPECT_EQ(GameData::ReadMySumPoints(), 5);
    EXPECT_TRUE(GameData::ReadSettingTutorials());
    for (const bool shown : {GameData::ReadTutorialCareerHasShown(), GameData::ReadTutorialTeamManagementHasShown(),
                             GameData::ReadTutorialTransferHasShown(), GameData::ReadTutorialStoreHasShown(),
                             GameData::ReadTutorialTranningHasShown(), GameData::ReadTutorialMySquadHasShown(),
                             GameData::ReadTutorialPlayingHasShown(), GameData::ReadTutorialGroupHasShown()}) {
        EXPECT_FALSE(shown);
    }
    EXPECT_TRUE(d.WaitForScreen("UI_MainMenu", kScreenWait));
    d.Frames(600);
    EXPECT_EQ(UI_Manage::GetInstance()->ShowingScreens(), std::vector<std::string>{"UI_MainMenu"}) << "without input the menu waits";
    int coins = 400;
    const auto play = [&run](const char* match, MatchEnd& end, bool computerPlays) {
        const ::testing::AssertionResult played = run.PlayMatch(end, computerPlays);
        if (!played) ADD_FAILURE() << match << ": " << played.message();
        return static_cast<bool>(played);
    };

    // A friendly: the selection, the kits, My Squad with its tutorial, the first match with its
    // lesson and the half-time rest, the results, back on the selection.
    EXPECT_TRUE(d.Tap("UI_MainMenu/bt_Friendiy"));
    EXPECT_TRUE(d.WaitForScreen("UI_SelectTeams", kScreenWait));
    EXPECT_TRUE(d.Tap("UI_SelectTeams/bt_Next"));
    EXPECT_TRUE(d.WaitForScreen("UI_ChooseKits", kScreenWait));
    EXPECT_TRUE(d.Tap("UI_ChooseKits/bt_Next"));
    EXPECT_TRUE(d.WaitForScreen("UI_MySquad", kScreenWait));
    EXPECT_TRUE(d.StepTutorial());
    EXPECT_TRUE(GameData::ReadTutorialMySquadHasShown());
    EXPECT_TRUE(d.Tap("UI_MySquad/bt_Next"));
    MatchEnd friendly;
    if (!play("the friendly", friendly, false)) return run.End();
    EXPECT_TRUE(friendly.screensSeen.contains("UI_Tutorial")) << "the first match's lesson";
    EXPECT_FALSE(friendly.phasesSeen.contains("GameStartState")) << "no walk-on in the first match";
    EXPECT_FALSE(friendly.screensSeen.contains("UI_GameStart")) << "no line-up cards in the first match";
    EXPECT_TRUE(friendly.screensSeen.contains("rest"));
    EXPECT_TRUE(GameData::ReadTutorialPlayingHasShown());
    EXPECT_TRUE(run.LeaveTheResults());
    coins += friendly.Coins();
    EXPECT_EQ(GameData::ReadMySumCoins(), coins) << friendly.user << ":" << friendly.opponent;
    EXPECT_TRUE(d.WaitForScreen("UI_SelectTeams", kScreenWait));

    // The menu with the login award, due by the host's UTC clock, closed uncollected.
    EXPECT_TRUE(d.Tap("UI_SelectTeams/bt_Back"));
    EXPECT_TRUE(d.WaitForScreen("UI_LoginAward", kScreenWait));
    EXPECT_TRUE(d.Tap("UI_LoginAward/btExit"));
    EXPECT_TRUE(d.WaitUntilGone("UI_LoginAward", kScreenWait));
    EXPECT_EQ(GameData::ReadMySumCoins(), coins) << "the award was not collected";

    // The league: the club chooser, the career with its tutorial, the kits, My Squad, a match with
    // the walk-on and the line-up cards, the results, then the career or the training hint.
    EXPECT_TRUE(d.Tap("UI_MainMenu/bt_League"));
    EXPECT_TRUE(d.WaitForScreen("UI_ChooseClubOrCountry_HighLevel", kScreenWait));
    EXPECT_TRUE(d.Tap("UI_ChooseClubOrCountry_HighLevel/bt_Next"));
    EXPECT_TRUE(d.WaitForScreen("UI_Career", kScreenWait));
    EXPECT_TRUE(d.StepTutorial());
    EXPECT_TRUE(GameData::ReadTutorialCareerHasShown());
    EXPECT_TRUE(d.Tap("UI_Career/bt_Next"));
    FromTheKitsToTheKickOff(d);
    MatchEnd league;
    if (!play("the league match", league, true)) return run.End();
    EXPECT_TRUE(league.phasesSeen.contains("GameStartState")) << "the walk-on";
    EXPECT_TRUE(league.screensSeen.contains("UI_GameStart")) << "the line-up cards";
    EXPECT_FALSE(league.screensSeen.contains("UI_Tutorial"));
    EXPECT_TRUE(run.LeaveTheResults());
    coins += league.Coins();
    EXPECT_EQ(GameData::ReadMySumCoins(), coins) << league.user << ":" << league.opponent;
    ExpectTheLeagueRound(league);
    for (int frame = 0; frame < kScreenWait && !GameDriver::Showing("UI_Career"); ++frame) {
        if (GameDriver::Showing("UI_Club_HintsShouldTraning")) {
            EXPECT_TRUE(d.Tap("UI_Club_HintsShouldTraning/bt_Cancel"));
        } else {
            d.Frames(1);
        }
    }
    EXPECT_TRUE(d.WaitForScreen("UI_Career", 1)) << "the career, or the training hint before it";

    // The menu, with the offer that opens itself after a league round closed; the World Cup: the
    // country chooser, the group screen, the kits, My Squad, a match, the results, the group
    // screen again.
    EXPECT_TRUE(d.Tap("UI_Career/bt_Back"));
    EXPECT_TRUE(d.WaitForScreen("UI_LimitedTimeBuy", kScreenWait));
    EXPECT_TRUE(d.Tap("UI_LimitedTimeBuy/btExit"));
    EXPECT_TRUE(d.WaitUntilGone("UI_LimitedTimeBuy", kScreenWait));
    EXPECT_TRUE(d.Tap("UI_MainMenu/bt_WorldCup"));
    EXPECT_TRUE(d.WaitForScreen("UI_ChooseClubOrCountry_HighLevel", kScreenWait));
    EXPECT_TRUE(d.Tap("UI_ChooseClubOrCountry_HighLevel/bt_Next"));
    EXPECT_TRUE(d.WaitForScreen("UI_GroupStage", kScreenWait));
    EXPECT_TRUE(d.Tap("UI_GroupStage/bt_Next"));
    FromTheKitsToTheKickOff(d);
    MatchEnd cup;
    if (!play("the World Cup match", cup, true)) return run.End();
    EXPECT_TRUE(run.LeaveTheResults());
    coins += cup.Coins();
    EXPECT_EQ(GameData::ReadMySumCoins(), coins) << cup.user << ":" << cup.opponent;
    EXPECT_EQ(GameData::ReadWorldCupCurrentProgressSumSets(), 1);
    EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), Progress_32);
    EXPECT_TRUE(d.WaitForScreen("UI_GroupStage", kScreenWait));

    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << line.text;
    }
    return run.End();
}

// Each run is a launch of the game in a process of its own, as two installations' first launches
// would be: the two play side by side, and their stores are compared when both have ended.
TEST(PlayThroughTest, ANewUserPlaysAFriendlyALeagueMatchAndAWorldCupMatchAndTwoRunsLeaveOneStore) {
    const fs::path runs(FOOTBALL_PLAYTHROUGH_DIR);
    std::vector<pid_t> players;
    for (const char* run : {"run-1", "run-2"}) {
        const pid_t pid = fork();
        ASSERT_NE(pid, -1) << "cannot start a run";
        if (pid == 0) {
            PlayTheWholeGame(runs / run);
            std::fflush(stdout);
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        players.push_back(pid);
    }
    for (const pid_t pid : players) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a run failed; its failures are printed above";
    }
    const std::string first = testsupport::FileText(runs / "run-1" / "store.txt");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, testsupport::FileText(runs / "run-2" / "store.txt")) << "the stores are kept in " << runs;
}

}  // namespace
