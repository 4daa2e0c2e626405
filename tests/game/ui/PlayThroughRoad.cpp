/*
 * Plays the whole game as a user would, from the launch through a friendly, a league round, the
 * club screens and a World Cup match, and hands back the saved store as text. A PlayThrough sets
 * up a fresh folder, host, clock and random seed, and its driver then taps buttons and waits for
 * screens while named points are marked as reached. Each match fills a MatchEnd, whose score and
 * coins are compared with what GameData has saved. The steps depend on one another: first-visit
 * lessons, coin totals and the screen a tap starts from all follow from the steps before. End
 * comes last, because it closes the store before reading it.
 */
#include "tests/game/ui/PlayThroughRoad.h"

#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "engine/store/Store.h"
#include "game/control/input/ScriptedUser.h"
#include "game/data/GameData.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/PitchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/ui/framework/ShellScenes.h"
#include "game/ui/framework/UI_Manage.h"
#include "tests/game/ui/SetClock.h"
#include "tests/game/ui/ShellFixture.h"

namespace playthrough {

namespace fs = std::filesystem;

namespace {

constexpr int kSeed = 2026;
constexpr engine::DateTime kLaunchTime{2026, 3, 2, 10, 0, 0};
// Must change together with kLaunchTime: 20,514 days of 86,400 s from 1 January 1970 to 2 March
// 2026, plus 36,000 s for ten o'clock.
constexpr int64_t kLaunchUtcSeconds = 1772445600;  // the same moment on the host's UTC clock
constexpr const char* kRestResume = "UI_GamePause/objectHalfTime/bt_Resume_Rest";
constexpr const char* kRatePromptNo = "UI_GameWindow/objectButtonLeftAndRight/bt_No";

// The store's every key and value, one a line in key order.
std::string StoreText(const fs::path& file) {
    // Opened read-only, so a missing file is not created. If the open or the query fails, the text
    // stays empty and no error is reported.
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    std::ostringstream text;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, value FROM entries ORDER BY key", -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) {
            // SQLite gives a null pointer for a NULL value. It is written as nothing, because
            // streaming a null char pointer is undefined.
            const unsigned char* value = sqlite3_column_text(rows, 1);
            text << sqlite3_column_text(rows, 0) << " = " << (value != nullptr ? reinterpret_cast<const char*>(value) : "") << "\n";
        }
    }
    // Runs on the failed paths too: SQLite accepts null in both calls, and a failed open can still
    // leave a handle to close. The statement goes first, because sqlite3_close refuses while one
    // is unfinished.
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return text.str();
}

// Checks the saved table after exactly one league round. The reads come before the checks on the
// static arrays, and the user's own score is expected at index 1, for the first round.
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
        // After one round each club has exactly one win, draw or loss, so the three counts add up
        // to 1. A club left out gives 0, and one counted twice gives 2.
        EXPECT_EQ(GameData::club_mode_W[c] + GameData::club_mode_D[c] + GameData::club_mode_L[c], 1) << "club " << club;
        goalsFor += GameData::club_mode_GF[c];
        goalsAgainst += GameData::club_mode_GA[c];
    }
    // A goal for one club is a goal against another, so the sums over the table must agree: a 2:1
    // adds 3 to each side.
    EXPECT_EQ(goalsFor, goalsAgainst);
}

// Taps the button, waits for the screen it opens, and names that screen as reached.
void TapOnTo(PlayThrough& run, const std::string& button, const std::string& screen, const std::string& shot) {
    EXPECT_TRUE(run.driver.Tap(button));
    EXPECT_TRUE(run.driver.WaitForScreen(screen, kScreenWait));
    run.Reached(shot);
}

// The kits screen's Next, then My Squad's; each named as it is reached.
void FromTheKitsToTheKickOff(PlayThrough& run, const std::string& road) {
    // Used only after the friendly, which has already shown My Squad's lesson, so no tutorial is
    // stepped here. The last tap does not wait for a screen, because PlayMatch runs the frames
    // until the match is there.
    GameDriver& d = run.driver;
    EXPECT_TRUE(d.WaitForScreen("UI_ChooseKits", kScreenWait));
    run.Reached(road + "-kits");
    TapOnTo(run, "UI_ChooseKits/bt_Next", "UI_MySquad", road + "-my-squad");
    EXPECT_TRUE(d.Tap("UI_MySquad/bt_Next"));
}

// A club screen opened from Team Management on its first visit: its lesson, then the screen, then
// back; each named as it is reached.
void VisitFromTheHub(PlayThrough& run, const std::string& button, const std::string& screen, const std::string& shot,
                     const std::string& back) {
    // The shot "transfers" is reached twice, as "league-transfers-tutorial" with the lesson up and
    // as "league-transfers" once it is stepped through. On a second visit there would be no lesson
    // for StepTutorial.
    TapOnTo(run, "UI_TeamManagement/" + button, screen, "league-" + shot + "-tutorial");
    EXPECT_TRUE(run.driver.StepTutorial());
    run.Reached("league-" + shot);
    EXPECT_TRUE(run.driver.Tap(screen + "/" + back));
    EXPECT_TRUE(run.driver.WaitForScreen("UI_TeamManagement", kScreenWait));
}

// Team Management and the club screens it opens (Transfers, Training, the Store), each with its
// first lesson, then back on the career.
void VisitTheClub(PlayThrough& run) {
    TapOnTo(run, "UI_Career/bt_TeamManagement", "UI_TeamManagement", "league-team-management-tutorial");
    EXPECT_TRUE(run.driver.StepTutorial());
    run.Reached("league-team-management");
    VisitFromTheHub(run, "bt_Transfer", "UI_Transfers", "transfers", "bt_Back");
    VisitFromTheHub(run, "bt_Trainning", "UI_Tranning", "training", "bt_Back");
    VisitFromTheHub(run, "bt_Store", "UI_Store", "store", "bt_Back");
    EXPECT_TRUE(run.driver.Tap("UI_TeamManagement/bt_Back"));
    EXPECT_TRUE(run.driver.WaitForScreen("UI_Career", kScreenWait));
}

// Whether a log line tells of a picture, material, template, text, clip or sound the game looked
// for and did not have.
bool TellsOfAMissingAsset(const std::string& line) {
    // A plain, case-sensitive search: one of these phrases anywhere in the line is enough,
    // whatever the line's log level.
    for (const char* sign : {"not found", "cannot be read", "no such template", "no clip", "missing clip", "no sound"})
        if (line.find(sign) != std::string::npos) return true;
    return false;
}

// Records a failed match under its name and also returns the outcome, so that the caller can stop.
// Later steps need the results screen that only a finished match leaves.
bool Play(PlayThrough& run, const char* match, MatchEnd& end, bool computerPlays) {
    const ::testing::AssertionResult played = run.PlayMatch(end, computerPlays);
    if (!played) ADD_FAILURE() << match << ": " << played.message();
    return static_cast<bool>(played);
}

}  // namespace

PlayThrough::PlayThrough(const fs::path& folder, engine::Backend& backend, engine::InputScript& input)
    : loop(backend), driver(input, loop), input_(input), folder_(folder) {
    // Empties the folder, so that no store from an earlier run carries over its coins or lessons
    // already shown. The folder must hold nothing worth keeping.
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Log::OpenFileAt(folder / "playthrough.log");
    ShellTest::StartNewRun();
    host.Answers() = engine::HostAnswers::WithoutActivity();
    host.Answers().serverTimeSeconds = kLaunchUtcSeconds;
    // The engine gets a pointer to this object's own host, so End takes it out again. The answers
    // are filled in before it is installed.
    engine::Host::Install(&host);
    engine::Random::Platform().Reseed(kSeed);
    auto clock = std::make_unique<menutest::SetClock>();
    // The time is set before the clock is moved into the engine, since the local pointer is empty
    // afterwards.
    clock->ticks = kLaunchTime.ToTicks();
    engine::Clock::SetSource(std::move(clock));
    football::GameStartup::OpenSavedGame(folder.string());
    // Built here and not in the initializer list, so that it comes after the saved game is open.
    // The launch scene is loaded last, with host, random seed, clock and store all in place.
    startup_.emplace();
    engine::SceneManager::LoadScene(ShellScenes::LaunchSceneName);
}

std::string PlayThrough::End() {
    // A second call tears nothing down again and only reads the store file once more.
    if (ended_) return StoreText(folder_ / "football.db");
    ended_ = true;
    // The loop stops before the store closes, and the store closes before its file is read below,
    // so the text shows the finished state.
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

::testing::AssertionResult PlayThrough::PlayMatch(MatchEnd& end, bool computerPlays) {
    // This switch is static and would outlast the match. PlayToTheEnd returns from several places,
    // so it is set and put back here, around the single call.
    SoccerPitch::ComputerDrivesBothSides = computerPlays;
    ::testing::AssertionResult played = PlayToTheEnd(end, computerPlays);
    SoccerPitch::ComputerDrivesBothSides = false;
    return played;
}

::testing::AssertionResult PlayThrough::LeaveTheResults(const std::string& road) {
    // Expects the game-over screen to be showing. Each step returns its own failure at once, so
    // the first one that goes wrong is the one reported.
    Reached(road + "-game-over");
    if (::testing::AssertionResult r = driver.Tap("UI_GameOver/objectNextButton/bt_Exit"); !r) return r;
    if (::testing::AssertionResult r = driver.WaitForScreen("UI_GameOver_ShowCoins", kScreenWait); !r) return r;
    // The rating prompt does not have to come. Two frames give it time to show, and it is answered
    // only if its No button can be tapped, before the reward screen's Exit is needed.
    driver.Frames(2);
    if (GameDriver::Tappable(GameDriver::Element(kRatePromptNo))) {
        if (::testing::AssertionResult r = driver.Tap(kRatePromptNo); !r) return r;
    }
    Reached(road + "-reward");
    return driver.Tap("UI_GameOver_ShowCoins/bt_Exit");
}

::testing::AssertionResult PlayThrough::PlayToTheEnd(MatchEnd& end, bool computerPlays) {
    // 54,000 passes, or fifteen minutes at sixty frames a second. A match that never ends becomes
    // a failure instead of a hang.
    constexpr int kMostFrames = 60 * 60 * 15;
    ScriptedUser user(input_);
    for (int frame = 0; frame < kMostFrames; ++frame) {
        if (UI_Manage::GetInstance() != nullptr) {
            // Sampled before each frame and only ever added to, so a screen that shows briefly
            // still counts, and the callers can also check that one never came.
            for (const std::string& screen : UI_Manage::GetInstance()->ShowingScreens()) end.screensSeen.insert(screen);
        }
        const SoccerPitch* pitch = SoccerPitch::GetInstance();
        // A pitch alone is not enough; the football scene must be active too. Until both hold, the
        // loop just runs frames, which carries it through the loading.
        const bool inMatch = pitch != nullptr && engine::SceneManager::ActiveSceneName() == "football";
        if (inMatch) end.phasesSeen.insert(PitchStateName(MatchState::Current().pitch.pitchCurrentState));
        if (inMatch && GameDriver::Showing("UI_GameOver")) {
            // The user's side is blue, so blue's goals are the user's and red's the opponent's.
            end.user = pitch->m_dSoccerPitchData.m_pScoreController->GetBlueTeamScores();
            end.opponent = pitch->m_dSoccerPitchData.m_pScoreController->GetRedTeamScores();
            return ::testing::AssertionSuccess();
        }
        if (inMatch && GameDriver::Tappable(GameDriver::Element(kRestResume))) {
            if (::testing::AssertionResult tapped = driver.Tap(kRestResume); !tapped) return tapped;
            // "rest" is a marker and not a screen's name; the friendly is checked for it. The loop
            // then starts over to look at the state after the tap, without running another frame
            // or feeding the user's input.
            end.screensSeen.insert("rest");
            continue;
        }
        // The scripted input has to be in place before the frame that reads it. When the computer
        // plays both sides, none is given.
        if (inMatch && !computerPlays) user.BeforeFrame();
        driver.Frames(1);
        const engine::Vector3 ball = SoccerBall::Pos();
        // Catches infinities as well as NaN, in any of the three coordinates. Checking after each
        // frame reports the logic time at which the position first went wrong.
        if (inMatch && !(std::isfinite(ball.x) && std::isfinite(ball.y) && std::isfinite(ball.z))) {
            return ::testing::AssertionFailure() << "the ball's position is not a number at logic time "
                                                 << MatchState::Current().clock.LogicTime;
        }
    }
    // Out of frames: gathers where the game got stuck. Without a pitch, the phase reads "none" and
    // the clock stage -1.
    std::string showing;
    if (UI_Manage::GetInstance() != nullptr) {
        for (const std::string& screen : UI_Manage::GetInstance()->ShowingScreens()) showing += screen + " ";
    }
    const SoccerPitch* pitch = SoccerPitch::GetInstance();
    return ::testing::AssertionFailure()
           << "no game-over screen within " << kMostFrames << " frames; showing: " << showing << "; scene "
           << engine::SceneManager::ActiveSceneName() << "; phase "
           << (pitch != nullptr ? PitchStateName(MatchState::Current().pitch.pitchCurrentState) : "none") << ", clock stage "
           << (pitch != nullptr ? static_cast<int>(pitch->m_dSoccerPitchData.gameTimeControl.currentGameTimeStage) : -1)
           << ", logic time " << MatchState::Current().clock.LogicTime << ", ball " << SoccerBall::Pos().x << ", " << SoccerBall::Pos().y << ", " << SoccerBall::Pos().z;
}

// Asked anew at each use, as the UI level decides which of the two choosers opens.
std::string Chooser() {
    return UI_Manage::uiUsingUILevel == UsingUILevel::High ? "UI_ChooseClubOrCountry_HighLevel" : "UI_ChooseClubOrCountry";
}

void LaunchToTheMenu(PlayThrough& run) {
    GameDriver& d = run.driver;
    // The starting state of a new saved game, checked before the driver runs any frames: 400
    // coins, 5 points, tutorials on and no lesson shown yet.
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
    // The whole list is compared, so any other screen that opened by itself during the 600 frames
    // fails this too.
    EXPECT_EQ(UI_Manage::GetInstance()->ShowingScreens(), std::vector<std::string>{"UI_MainMenu"}) << "without input the menu waits";
    run.Reached("main-menu");
}

void LaunchToTheLowClubChooser(PlayThrough& run) {
    LaunchToTheMenu(run);
    EXPECT_EQ(Chooser(), "UI_ChooseClubOrCountry");
    TapOnTo(run, "UI_MainMenu/bt_League", Chooser(), "league-club-chooser");
}

std::string PlayTheWholeGame(PlayThrough& run) {
    GameDriver& d = run.driver;
    LaunchToTheMenu(run);
    // A running total kept beside the saved one. Each match adds its Coins(), and the sum is
    // compared after the reward screen is left, so a payment missed or made twice shows at that
    // match.
    int coins = 400;

    // A friendly: the selection, the kits, My Squad with its tutorial, the first match with its
    // lesson and the half-time rest, the results, back on the selection.
    TapOnTo(run, "UI_MainMenu/bt_Friendiy", "UI_SelectTeams", "friendly-selection");
    TapOnTo(run, "UI_SelectTeams/bt_Next", "UI_ChooseKits", "friendly-kits");
    TapOnTo(run, "UI_ChooseKits/bt_Next", "UI_MySquad", "friendly-my-squad-tutorial");
    EXPECT_TRUE(d.StepTutorial());
    EXPECT_TRUE(GameData::ReadTutorialMySquadHasShown());
    run.Reached("friendly-my-squad");
    EXPECT_TRUE(d.Tap("UI_MySquad/bt_Next"));
    MatchEnd friendly;
    // The early return still goes through End, so the store is closed and its text written even
    // when a match fails.
    if (!Play(run, "the friendly", friendly, false)) return run.End();
    EXPECT_TRUE(friendly.screensSeen.contains("UI_Tutorial")) << "the first match's lesson";
    EXPECT_FALSE(friendly.phasesSeen.contains("GameStartState")) << "no walk-on in the first match";
    EXPECT_FALSE(friendly.screensSeen.contains("UI_GameStart")) << "no line-up cards in the first match";
    EXPECT_TRUE(friendly.screensSeen.contains("rest"));
    EXPECT_TRUE(GameData::ReadTutorialPlayingHasShown());
    EXPECT_TRUE(run.LeaveTheResults("friendly"));
    coins += friendly.Coins();
    EXPECT_EQ(GameData::ReadMySumCoins(), coins) << friendly.user << ":" << friendly.opponent;
    EXPECT_TRUE(d.WaitForScreen("UI_SelectTeams", kScreenWait));

    // The menu with the login award, due by the host's UTC clock, closed uncollected.
    TapOnTo(run, "UI_SelectTeams/bt_Back", "UI_LoginAward", "login-award");
    EXPECT_TRUE(d.Tap("UI_LoginAward/btExit"));
    EXPECT_TRUE(d.WaitUntilGone("UI_LoginAward", kScreenWait));
    EXPECT_EQ(GameData::ReadMySumCoins(), coins) << "the award was not collected";

    // The league: the club chooser, the career with its tutorial, the kits, My Squad, a match with
    // the walk-on and the line-up cards, the results, then the career or the training hint.
    TapOnTo(run, "UI_MainMenu/bt_League", Chooser(), "league-club-chooser");
    TapOnTo(run, Chooser() + "/bt_Next", "UI_Career", "league-career-tutorial");
    EXPECT_TRUE(d.StepTutorial());
    EXPECT_TRUE(GameData::ReadTutorialCareerHasShown());
    run.Reached("league-career");
    EXPECT_TRUE(d.Tap("UI_Career/bt_Next"));
    FromTheKitsToTheKickOff(run, "league");
    MatchEnd league;
    if (!Play(run, "the league match", league, true)) return run.End();
    EXPECT_TRUE(league.phasesSeen.contains("GameStartState")) << "the walk-on";
    EXPECT_TRUE(league.screensSeen.contains("UI_GameStart")) << "the line-up cards";
    EXPECT_FALSE(league.screensSeen.contains("UI_Tutorial"));
    EXPECT_TRUE(run.LeaveTheResults("league"));
    coins += league.Coins();
    EXPECT_EQ(GameData::ReadMySumCoins(), coins) << league.user << ":" << league.opponent;
    ExpectTheLeagueRound(league);
    // The training hint may or may not come before the career. Each pass either cancels the hint
    // or runs one frame, and the loop ends when the career shows or the passes run out.
    for (int frame = 0; frame < kScreenWait && !GameDriver::Showing("UI_Career"); ++frame) {
        if (GameDriver::Showing("UI_Club_HintsShouldTraning")) {
            run.Reached("league-training-hint");
            EXPECT_TRUE(d.Tap("UI_Club_HintsShouldTraning/bt_Cancel"));
        } else {
            d.Frames(1);
        }
    }
    // The loop above has done the waiting, so a limit of 1 only confirms the result.
    EXPECT_TRUE(d.WaitForScreen("UI_Career", 1)) << "the career, or the training hint before it";
    run.Reached("league-career-after-the-round");
    VisitTheClub(run);

    // The menu, with the offer that opens itself after a league round closed; the World Cup: the
    // country chooser, the group screen, the kits, My Squad, a match, the results, the group
    // screen again.
    TapOnTo(run, "UI_Career/bt_Back", "UI_LimitedTimeBuy", "offer");
    EXPECT_TRUE(d.Tap("UI_LimitedTimeBuy/btExit"));
    EXPECT_TRUE(d.WaitUntilGone("UI_LimitedTimeBuy", kScreenWait));
    TapOnTo(run, "UI_MainMenu/bt_WorldCup", Chooser(), "cup-country-chooser");
    TapOnTo(run, Chooser() + "/bt_Next", "UI_GroupStage", "cup-group");
    EXPECT_TRUE(d.Tap("UI_GroupStage/bt_Next"));
    FromTheKitsToTheKickOff(run, "cup");
    MatchEnd cup;
    if (!Play(run, "the World Cup match", cup, true)) return run.End();
    EXPECT_TRUE(run.LeaveTheResults("cup"));
    coins += cup.Coins();
    EXPECT_EQ(GameData::ReadMySumCoins(), coins) << cup.user << ":" << cup.opponent;
    EXPECT_EQ(GameData::ReadWorldCupCurrentProgressSumSets(), 1);
    EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), Progress_32);
    EXPECT_TRUE(d.WaitForScreen("UI_GroupStage", kScreenWait));
    run.Reached("cup-group-after-the-match");

    EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0);
    // The count above says only how many errors there were; this adds each one's text to the
    // report. Lines about missing assets fail at any level, so a mere warning is enough.
    for (const engine::LogLine& line : run.log.Lines()) {
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << line.text;
        if (TellsOfAMissingAsset(line.text)) ADD_FAILURE() << "an asset is missing: " << line.text;
    }
    return run.End();
}

}  // namespace playthrough
