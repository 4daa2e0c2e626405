// Whole competitions through the match's real result screens, in the game's own shell over a
// built match: each result injected into the match's score record before the game-over screen
// (or a quit or forfeit through the prompt), the reward screen left to the menus, the next match
// built. The league season, the training hint and the World Cup are checked in the store and in
// what the career and cup screens read of it after each match.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Store.h"
#include "engine/store/StoreFrameCommit.h"
#include "engine/core/Time.h"
#include "game/data/GameData.h"
#include "game/ui/framework/SystemStartSetUp.h"
#include "game/ui/framework/UISceneControl.h"
#include "game/ui/screens/UI_Career.h"
#include "game/ui/screens/UI_FixtureItemList.h"
#include "game/ui/screens/UI_GameOver.h"
#include "game/ui/screens/UI_GameOver_ShowCoins.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "tests/game/ui/MatchShellFixture.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

using Screen = UISceneFirstShow;

// Keeps a copy of the store's files each time a frame has committed something new to them: the
// files a kill after that frame would leave behind. It looks at the start of each frame, so it
// sees the commit at the end of the frame before.
class KillPoints : public engine::Component {
public:
    std::filesystem::path store;
    std::filesystem::path folder;
    std::vector<std::filesystem::path> copies;

    void OnFrame() override {
        std::string files = testsupport::FileText(store) + testsupport::FileText(Wal(store));
        if (files == last_) return;
        last_ = std::move(files);
        const std::filesystem::path copy = folder / ("kill-" + std::to_string(copies.size()));
        std::filesystem::create_directories(copy);
        std::filesystem::copy_file(store, copy / store.filename());
        if (std::filesystem::exists(Wal(store))) std::filesystem::copy_file(Wal(store), Wal(copy / store.filename()));
        copies.push_back(copy / store.filename());
    }
    static std::filesystem::path Wal(const std::filesystem::path& file) { return file.string() + "-wal"; }

private:
    std::string last_;
};

// What a run leaves of the league and the balances.
struct Outcome {
    int coins, points, rounds, seasons;
    std::array<int, 32> table, wins, goalsFor;
    PendingRewardKind pending;
    bool operator==(const Outcome&) const = default;
};
Outcome Stored() {
    GameData::ReadClubModeScore();
    GameData::ReadClubModeW();
    GameData::ReadClubModeGF();
    return {GameData::ReadMySumCoins(),        GameData::ReadMySumPoints(),  GameData::ReadClubModePlayedSumNumber(),
            GameData::ReadClubModePlayedStage(), GameData::club_mode_Score, GameData::club_mode_W,
            GameData::club_mode_GF,              GameData::ReadPendingReward().kind};
}

// The table's wins, draws, losses, goals and points of every club, as stored.
void ReadTheTable() {
    GameData::ReadClubModeW();
    GameData::ReadClubModeD();
    GameData::ReadClubModeL();
    GameData::ReadClubModeGF();
    GameData::ReadClubModeGA();
    GameData::ReadClubModeScore();
}
enum class End { Played, Quit, Forfeit };

struct Result {
    End end;
    int user;
    int opponent;
    // The goals as the competition counts them: a quit or forfeit is 0:3.
    int CountedUser() const { return end == End::Played ? user : 0; }
    int CountedOpponent() const { return end == End::Played ? opponent : 3; }
};

constexpr Result Win{End::Played, 2, 0};
constexpr Result Draw{End::Played, 1, 1};
constexpr Result Loss{End::Played, 0, 1};
constexpr Result Quit{End::Quit, 2, 1};
constexpr Result Forfeit{End::Forfeit, 1, 0};

class CompetitionRunTest : public MatchShellTest {
protected:
    static constexpr int kCoins = 1000;
    static constexpr int kPoints = 10;
    static constexpr int kMostFramesOfTheCurtain = 300;

    void SetUp() override {
        engine::Random::Platform().Reseed(31);
        GameData::SaveCurrentSelectWhichGameMode(GM_Club);
        GameData::ClearClubAllScoreAndResplitGroup();
        GameData::SaveIsFirstTimeChooseLeague(false);
        GameData::SaveMySumCoins(kCoins);
        GameData::SaveMySumPoints(kPoints);
        // The rating prompt has been answered: every reward screen shows the advert.
        GameData::saveHasShowRate(true);
        MatchShellTest::SetUp();
    }

    // Ends the built match against the opponent with the result, through the game-over screen or
    // the prompt, then the reward screen to the leave for the menus; then builds the next match.
    // Answers the first menu screen the reward screen chose.
    Screen PlayThrough(const Result& result, int opponent) {
        Score().RedTeamID = opponent;
        switch (result.end) {
            case End::Played:
                FinalWhistle(result.user, result.opponent);
                EXPECT_TRUE(Tap(kNext));
                RunFrames(1);
                break;
            case End::Quit:
                Score().BlueTeamScores = result.user;
                Score().RedTeamSocers = result.opponent;
                engine::Time::SetScale(0.0f);
                UI_GamePause_Creator::GetInstance()->Show();
                RunFrames(1);
                EXPECT_TRUE(Tap("UI_GamePause/objectNormal/bt_Quit"));
                EXPECT_TRUE(Tap(kPromptYes));
                break;
            case End::Forfeit:
                Score().BlueTeamScores = result.user;
                Score().RedTeamSocers = result.opponent;
                engine::Time::SetScale(0.0f);
                UI_GameWindow::gameWindowType = GameWindowType::FouledGameOver;
                screens->HandleMessage(M::UMM_NULL, M::UMM_Show_GameWindow);
                RunFrames(1);
                EXPECT_TRUE(Tap(kPromptMiddle));
                break;
        }
        // The coins panel, then the reward panel when the match closed a season or a cup run.
        for (int exits = 0; exits < 2 && !LeftForTheMenus(); ++exits) EXPECT_TRUE(Tap(kExit));
        EXPECT_TRUE(LeftForTheMenus());
        // The curtain closes, the match's screens go and the loading scene comes.
        const int loadsBefore = loadingSceneLoads;
        for (int frame = 0; frame < kMostFramesOfTheCurtain && loadingSceneLoads == loadsBefore; ++frame) RunFrames(1);
        EXPECT_GT(loadingSceneLoads, loadsBefore);
        const Screen first = UISceneControl::uiFirstShow;
        screens->requests.clear();
        engine::Time::SetScale(1.0f);
        pitch = LoadMatch();
        EXPECT_NE(pitch, nullptr);
        RunFrames(2);
        return first;
    }
    Screen PlayLeagueRound(const Result& result) {
        GameData::ReadClubTeamGroup();
        return PlayThrough(result, GameData::Club_Team_Group[static_cast<size_t>(UI_Career::ComingRound())]);
    }
};

// The hint follows the first non-win of all, then every second non-win in a row; a win starts
// the count again. Quits and forfeits are non-wins.
TEST_F(CompetitionRunTest, TheTrainingHintFollowsTheFirstNonWinThenEverySecond) {
    const struct {
        Result result;
        Screen first;
    } rounds[] = {
        {Win, Screen::UI_Club},     {Draw, Screen::UI_ClubHintTraningPlayer}, {Loss, Screen::UI_Club},
        {Quit, Screen::UI_ClubHintTraningPlayer},   {Forfeit, Screen::UI_Club},
        {Draw, Screen::UI_ClubHintTraningPlayer},   {Win, Screen::UI_Club},    {Loss, Screen::UI_Club},
        {Loss, Screen::UI_ClubHintTraningPlayer},
    };
    int round = 0;
    for (const auto& [result, first] : rounds) {
        SCOPED_TRACE("round " + std::to_string(++round));
        EXPECT_EQ(PlayLeagueRound(result), first);
    }
}

// A scripted season of 31 rounds, one quit and one forfeit among them. After each round the
// user's table row, the round's score in the fixtures, the career's coming round and the coins
// agree with the results; the whole table stays one of 16 matches a round. The 31st round pays
// the final position's reward once and starts the next season: round 1 coming, every row 0, no
// score in the fixtures, the fixture order kept.
TEST_F(CompetitionRunTest, AScriptedSeasonThroughTheResultScreensKeepsTheTableFixturesAndCareerInStep) {
    GameData::ReadClubTeamGroup();
    const std::array<int, 32> fixtureOrder = GameData::Club_Team_Group;
    const int user = kUserTeam;
    int wins = 0, draws = 0, losses = 0, goalsFor = 0, goalsAgainst = 0, coins = kCoins;
    for (int round = 1; round <= 31; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Result result = round == 5    ? Quit
                              : round == 9 ? Forfeit
                                           : Result{End::Played, round % 4, (round * 3) % 5};
        PlayLeagueRound(result);
        const int my = result.CountedUser(), opp = result.CountedOpponent();
        wins += my > opp;
        draws += my == opp;
        losses += my < opp;
        goalsFor += my;
        goalsAgainst += opp;
        if (result.end == End::Played) coins += (my > opp ? 60 : my == opp ? 20 : 5) + 5 * std::max(0, my - opp);
        if (round == 31) break;

        EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), round);
        EXPECT_EQ(UI_Career::ComingRound(), round + 1) << "the career shows the next round";
        EXPECT_EQ(UI_FixtureItemList::PlayedRounds("test"), round) << "the fixtures show the rounds played";
        GameData::ReadClubWeScoreMy();
        GameData::ReadClubWeScoreOpp();
        EXPECT_EQ(GameData::Club_We_Score_My[static_cast<size_t>(round)], my);
        EXPECT_EQ(GameData::Club_We_Score_Opp[static_cast<size_t>(round)], opp);
        ReadTheTable();
        const size_t u = static_cast<size_t>(user);
        EXPECT_EQ(GameData::club_mode_W[u], wins);
        EXPECT_EQ(GameData::club_mode_D[u], draws);
        EXPECT_EQ(GameData::club_mode_L[u], losses);
        EXPECT_EQ(GameData::club_mode_GF[u], goalsFor);
        EXPECT_EQ(GameData::club_mode_GA[u], goalsAgainst);
        EXPECT_EQ(GameData::club_mode_Score[u], 3 * wins + draws);
        const auto sum = [](const std::array<int, 32>& column) { return std::accumulate(column.begin(), column.end(), 0); };
        EXPECT_EQ(sum(GameData::club_mode_W) + sum(GameData::club_mode_D) + sum(GameData::club_mode_L), 32 * round)
            << "every club played once a round";
        EXPECT_EQ(sum(GameData::club_mode_W), sum(GameData::club_mode_L));
        EXPECT_EQ(sum(GameData::club_mode_GF), sum(GameData::club_mode_GA));
        EXPECT_EQ(GameData::ReadMySumCoins(), coins);
        EXPECT_EQ(GameData::ReadPendingReward().kind, PendingRewardKind::None);
    }
    // The reward of one final position, paid once by the reward screen.
    const int reward = UI_GameOver_ShowCoins::LastEarnedCoins;
    bool ofAPosition = false;
    for (size_t p = 0; p < 32; ++p)
        ofAPosition = ofAPosition || (UI_GameOver::ClubCoins[p] == reward &&
                                      UI_GameOver::ClubPoints[p] == UI_GameOver_ShowCoins::LastEarnedPoints);
    EXPECT_TRUE(ofAPosition) << reward;
    EXPECT_EQ(GameData::ReadMySumCoins(), coins + reward);
    EXPECT_EQ(GameData::ReadMySumPoints(), kPoints + UI_GameOver_ShowCoins::LastEarnedPoints);
    EXPECT_EQ(GameData::ReadPendingReward().kind, PendingRewardKind::None) << "nothing left to credit";
    EXPECT_EQ(GameData::ReadClubModePlayedStage(), 1);

    // The next season.
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 0);
    EXPECT_EQ(UI_Career::ComingRound(), 1);
    EXPECT_EQ(UI_FixtureItemList::PlayedRounds("test"), 0) << "every fixture shows \"-\"";
    ReadTheTable();
    for (size_t club = 0; club < 32; ++club)
        EXPECT_EQ(GameData::club_mode_W[club] + GameData::club_mode_D[club] + GameData::club_mode_L[club] +
                      GameData::club_mode_GF[club] + GameData::club_mode_GA[club] + GameData::club_mode_Score[club],
                  0)
            << "club " << club;
    GameData::ReadClubTeamGroup();
    EXPECT_EQ(GameData::Club_Team_Group, fixtureOrder) << "the fixture order is kept";

    // The next round pays no second reward.
    PlayLeagueRound(Win);
    EXPECT_EQ(GameData::ReadMySumCoins(), coins + reward + 70);
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 1);
}

// A World Cup from the draw, the user winning every match until the round of the case, which he
// loses: after each group matchday the group ranks the user first, the round of 16 holds him in
// his group winner's place, each round won carries him to the next round's slot of his pair;
// the run's end pays its exit reward (or the title's) once, with its panel, and opens the main
// menu, every match before it the cup's screens.
TEST_F(CompetitionRunTest, AWorldCupFromTheDrawPaysTheRoundItEndsInOnce) {
    const struct {
        const char* name;
        int wins;  // matches won before the one lost; 7 for the title
        int rewardCoins;
        int rewardPoints;
    } cases[] = {
        {"last of the group", 0, 0, 0},       {"out in the round of 16", 3, 80, 0},
        {"out in the quarter-final", 4, 120, 0}, {"out in the semi-final", 5, 200, 1},
        {"the final lost", 6, 300, 2},         {"the title", 7, 500, 5},
    };
    GameData::SaveCurrentSelectWhichGameMode(GM_Country);
    const int user = kUserTeam;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::ReSplitGroupWorldCup();
        const int coinsBefore = GameData::ReadMySumCoins();
        const int pointsBefore = GameData::ReadMySumPoints();
        int matchCoins = 0;
        int bracketSlot = 0;
        for (int match = 0; match < 7; ++match) {
            const WorldCupProgress stage = GameData::ReadWorldCupCountryCurrentProgress();
            const bool won = match < c.wins;
            // Groups of three matchdays: all lost in the first case, all won in the others.
            const bool groupLost = c.wins == 0 && stage == Progress_32;
            const Result result = won ? Win : Loss;
            const Screen first = PlayThrough(result, GameData::GetWorldCupNextTeamNumber(user));
            matchCoins += won ? 70 : 5;
            const WorldCupProgress now = GameData::ReadWorldCupCountryCurrentProgress();
            if (stage == Progress_32) {
                GameData::ReadWorldCupCountryGroup32();
                GameData::ReadWorldCupCountryScores();
                const int slot = UI_GameOver::WorldCupSlotOf(user);
                const std::array<int, 4> ranked = UI_GameOver::RankWorldCupGroup(slot);
                // Winning, the user leads after each matchday (ahead of any level country); losing,
                // he is last once each of the three has beaten him.
                if (!groupLost || match == 2) {
                    EXPECT_EQ(ranked[groupLost ? 3 : 0], slot) << "matchday " << match + 1;
                }
                if (match < 2) {
                    EXPECT_EQ(now, Progress_32);
                    EXPECT_EQ(GameData::ReadWorldCupCurrentProgressSumSets(), match + 1);
                } else if (!groupLost) {
                    ASSERT_EQ(now, Progress_16);
                    GameData::ReadWorldCupCountryGroup16();
                    const int group = slot / 4;
                    bracketSlot = group % 2 == 0 ? group : group + 7;
                    EXPECT_EQ(GameData::world_cup_group_16[static_cast<size_t>(bracketSlot)], user)
                        << "the winner of group " << group;
                }
            } else if (won) {
                bracketSlot /= 2;
                const auto next = [&]() -> int {
                    switch (now) {
                        case Progress_8:
                            GameData::ReadWorldCupCountryGroup8();
                            return GameData::world_cup_group_8[static_cast<size_t>(bracketSlot)];
                        case Progress_4:
                            GameData::ReadWorldCupCountryGroup4();
                            return GameData::world_cup_group_4[static_cast<size_t>(bracketSlot)];
                        case Progress_2:
                            GameData::ReadWorldCupCountryGroup2();
                            return GameData::world_cup_group_2[static_cast<size_t>(bracketSlot)];
                        default:
                            return now == Progress_1 ? user : -1;
                    }
                }();
                EXPECT_EQ(next, user) << "won in stage " << stage;
            }
            const bool over = now == Progress_GameOver || now == Progress_1;
            EXPECT_EQ(first, over ? Screen::UI_MainMenu : Screen::UI_Country) << "match " << match + 1;
            if (over) {
                EXPECT_EQ(UI_GameOver_ShowCoins::currentShowWindow, now == Progress_1
                                                                         ? UI_GameOver_Show::GameWorldCupGolden
                                                                         : UI_GameOver_Show::GameWorldCupRanking);
                if (now == Progress_GameOver) {
                    EXPECT_EQ(UI_GameOver_ShowCoins::LastCupProgress, stage);
                }
                break;
            }
        }
        EXPECT_EQ(GameData::ReadMySumCoins(), coinsBefore + matchCoins + c.rewardCoins);
        EXPECT_EQ(GameData::ReadMySumPoints(), pointsBefore + c.rewardPoints);
        EXPECT_EQ(GameData::ReadPendingReward().kind, PendingRewardKind::None) << "paid once";
    }
}

// The season's last round, the process killed after any frame that committed something between
// the result's frame and the menus, then started again: the start-up credits a reward still
// pending, and every restart ends with the coins, points, rounds, seasons and table of the run
// that was not killed.
TEST_F(CompetitionRunTest, AKillAfterTheLastRoundsResultLosesNothingAtTheNextStart) {
    for (int round = 1; round < 31; ++round) {
        GameData::SaveClubModePlayedSumNumber(round);
        GoalScoresController score(kUserTeam, "Blue", 1, GameData::GetClubNextTeamNumber(), "Red", 0);
        UI_GameOver::CalClubScores(true, score);
    }
    // The store commits at the end of every frame, as in the game.
    engine::StoreFrameCommit::Install();
    const testsupport::TempFolder kills;
    engine::Object* watcher = engine::Scene::CreateObject("KillPoints");
    engine::SceneManager::MarkSurvivesSceneLoads(watcher);
    KillPoints& points = *watcher->Add<KillPoints>();
    points.store = store.File();
    points.folder = kills.Path();
    // The set-up's writes committed at the end of the first frame, seen at the start of the next.
    RunFrames(2);
    const size_t beforeTheResult = points.copies.size();

    PlayLeagueRound(Win);
    const Outcome unkilled = Stored();
    EXPECT_EQ(unkilled.rounds, 0) << "the next season";
    EXPECT_EQ(unkilled.seasons, 1);
    EXPECT_EQ(unkilled.pending, PendingRewardKind::None);
    const std::vector<std::filesystem::path> copies(points.copies.begin() + static_cast<long>(beforeTheResult),
                                                    points.copies.end());
    ASSERT_GE(copies.size(), 2u) << "the result and the reward's credit each commit";
    engine::Scene::Destroy(watcher);
    RunFrames(1);

    for (size_t kill = 0; kill < copies.size(); ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill + 1));
        engine::KeyValueStore restarted(copies[kill]);
        engine::Store::Use(&restarted);
        engine::Scene::CreateObject("SystemStartSetUp")->Add<SystemStartSetUp>();
        RunFrames(1);
        EXPECT_EQ(Stored(), unkilled);
        engine::Store::Use(&store.Store());
    }
}

}  // namespace
