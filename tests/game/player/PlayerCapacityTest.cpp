/*
 * Follows a footballer's ratings from the stored record to the numbers he plays with. The base
 * attributes on a scale of 0 to 100 are joined by gains that depend on the game mode and the
 * team's colour, PlayerProperty turns the sums into fractions, and PlayerCapacity derives speeds,
 * stamina and qualities from those. The first tests feed the steps by hand; the later ones save
 * records in a temporary store and build a whole MyPlayerBase. The mode, the colour and the
 * records must be in place before that build, since the result depends on them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "game/data/GameData.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacity.h"
#include "game/player/PlayerProperty.h"
#include "game/player/PlayerPropertyGains.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/data/TempStore.h"

namespace {

// The arguments after the ID are speed, shoot, defend, pass, power and goalkeeping, then the
// grade. Values outside the scale are limited before use: -2 becomes 0 and 105 becomes 1.
TEST(PlayerPropertyTest, AttributesBecomeFractionsWithinTheirRangeAndGradesSizeTheSprint) {
    const PlayerProperty property(4, -2.0f, 105.0f, 50.0f, 100.0f, 0.0f, 37.0f, 0);
    EXPECT_EQ(property.PlayerID, 4);
    EXPECT_FLOAT_EQ(property.Speed, 0.0f);
    EXPECT_FLOAT_EQ(property.Shoot, 1.0f);
    EXPECT_FLOAT_EQ(property.Defend, 0.5f);
    EXPECT_FLOAT_EQ(property.GK, 0.37f);

    struct Row {
        int grade;
        float runTimeConstant, sprintTime, recoveryTime;
    };
    // From grade 0 to 4 a grade adds 0.05 to the constant and 1.2 s of sprint and takes 0.2 s off
    // the recovery: grade 2 has 4 + 2.4 = 6.4 s and 4 - 0.4 = 3.6 s. Grades 7 and -1 both get
    // 0.75, so an unknown grade, even a negative one, gives the longest sprint here and not the
    // shortest.
    for (const Row& row :
         {Row{0, 0.5f, 4.0f, 4.0f}, Row{1, 0.55f, 5.2f, 3.8f}, Row{2, 0.6f, 6.4f, 3.6f}, Row{3, 0.65f, 7.6f, 3.4f},
          Row{4, 0.7f, 8.8f, 3.2f}, Row{7, 0.75f, 10.0f, 3.0f}, Row{-1, 0.75f, 10.0f, 3.0f}}) {
        const PlayerProperty graded(0, 50.0f, 50.0f, 50.0f, 50.0f, 50.0f, 50.0f, row.grade);
        const PlayerCapacity capacity(graded);
        EXPECT_FLOAT_EQ(graded.RunTimeConstant, row.runTimeConstant) << "grade " << row.grade;
        EXPECT_NEAR(capacity.MaxSpeedRunTime, row.sprintTime, 1e-5f) << "grade " << row.grade;
        EXPECT_NEAR(capacity.MaxSpeedResumeTime, row.recoveryTime, 1e-5f) << "grade " << row.grade;
    }
}

TEST(PlayerCapacityTest, SpeedsAndQualitiesComeFromTheAttributes) {
    // The six attributes differ from one another, so a quality fed from the wrong one would show.
    // Shoot, defend and pass each supply two qualities.
    const PlayerCapacity capacity(PlayerProperty(0, 50.0f, 30.0f, 70.0f, 80.0f, 20.0f, 90.0f, 0));
    EXPECT_FLOAT_EQ(capacity.MaxSpeedRun, 6.5f);
    EXPECT_FLOAT_EQ(capacity.SlowSpeedRun, 5.0f);
    EXPECT_FLOAT_EQ(capacity.MaxSpeedDribble, 5.5f);
    EXPECT_FLOAT_EQ(capacity.SlowSpeedDribble, 4.0f);
    EXPECT_FLOAT_EQ(capacity.ShootPrecise, 0.3f);
    EXPECT_FLOAT_EQ(capacity.ShootPower, 0.3f);
    EXPECT_FLOAT_EQ(capacity.StealProbability, 0.7f);
    EXPECT_FLOAT_EQ(capacity.WantToDefendRadio, 0.7f);
    EXPECT_FLOAT_EQ(capacity.PassPrecise, 0.8f);
    EXPECT_FLOAT_EQ(capacity.PassPower, 0.8f);
    EXPECT_FLOAT_EQ(capacity.ControlPower, 0.2f);
    EXPECT_FLOAT_EQ(capacity.GKPushBallProbability, 0.9f);
    EXPECT_FLOAT_EQ(capacity.MaxSpeedIdleResumeSpeed, 1.0f);
}

// In the country mode the stored addition and a bonus for the round are summed and kept within 0
// to 30: 3 plus 2, 4 or 6 for the rounds of 16, 8 and 4 gives 5, 7 and 9. The largest int must
// also end at 30, so the sum may not wrap to a negative number. In the club mode only the score
// counts, and a quick game ignores both.
TEST(PlayerPropertyGainsTest, TheRedBonusGrowsWithTheUsersProgressWithinItsLimits) {
    struct Row {
        GameMode mode;
        int worldCupAdd;
        WorldCupProgress progress;
        int clubScore;
        int bonus;
    };
    for (const Row& row : {
             Row{GM_Club, 0, Progress_32, 0, 0},
             Row{GM_Club, 0, Progress_32, 1, 1},
             Row{GM_Club, 0, Progress_32, 117, 30},
             Row{GM_Club, 0, Progress_32, 5000, 30},
             Row{GM_Club, 0, Progress_32, -9, 0},
             Row{GM_Country, 25, Progress_2, 0, 30},
             Row{GM_Country, 3, Progress_16, 0, 5},
             Row{GM_Country, 3, Progress_8, 0, 7},
             Row{GM_Country, 3, Progress_4, 0, 9},
             Row{GM_Country, 3, Progress_32, 0, 3},
             Row{GM_Country, -10, Progress_2, 0, 0},
             Row{GM_Country, 2147483647, Progress_2, 0, 30},
             Row{GM_QuickPlay, 25, Progress_2, 117, 0},
         }) {
        EXPECT_EQ(PlayerPropertyGains::RedBonus(row.mode, row.worldCupAdd, row.progress, row.clubScore), row.bonus)
            << "mode " << row.mode << ", addition " << row.worldCupAdd << ", score " << row.clubScore;
    }

    // The field gains are the bonus less 5, so a red team starts below its base and reaches +25 at
    // the limit. Goalkeeping rises more slowly: it is still -5 at a bonus of 1 and only 5 at 30.
    for (const auto& [bonus, gain, keeping] : {std::tuple{0, -5, -5}, std::tuple{1, -4, -5}, std::tuple{30, 25, 5}}) {
        const PlayerAddProperties gains = PlayerPropertyGains::RedGains(bonus);
        EXPECT_EQ(gains.speed, gain);
        EXPECT_EQ(gains.shoot, gain);
        EXPECT_EQ(gains.defend, gain);
        EXPECT_EQ(gains.pass, gain);
        EXPECT_EQ(gains.power, gain);
        EXPECT_EQ(gains.GK, keeping);
    }
}

// A footballer built on his own: a stored base record for player 3, a team of the colour wanted.
class PlayerConstructionTest : public ::testing::Test {
protected:
    static constexpr int kPlayer = 3;

    // Members are initialised before this body runs, so the temporary store already exists when
    // the records are saved.
    PlayerConstructionTest() {
        // Ten players are counted but only number 3 gets a record, which lets a later test build
        // player 9 without one.
        GameData::SavePlayersSumNumber(10);
        PlayerProperties base;
        base.ID = kPlayer;
        base.name = "Ola Tester";
        base.number = 17;
        base.speed = 50;
        // Shoot and defend lie near the two ends of the scale, so that a loss of 5 takes shoot
        // below 0 and a gain of 7 takes defend above 100.
        base.shoot = 3;
        base.defend = 98;
        base.pass = 60;
        base.power = 40;
        base.GK = 10;
        base.grade = 2;
        GameData::SavePlayersInitialData(kPlayer, engine::json::Write(base));
    }
    // The scene owns the team and the body, and the fixture holds plain pointers to them. A test's
    // own MyPlayerBase is a local and is gone before this runs, so it does not outlive the body it
    // points to.
    ~PlayerConstructionTest() override { engine::Scene::DestroyAll(); }

    // A second call in the same test points team and body at new objects, while the earlier ones
    // stay in the scene until the fixture ends. A record built before therefore keeps valid
    // pointers.
    MyPlayerBase Build(team_color color, GameMode mode, int playerID = kPlayer) {
        GameData::SaveCurrentSelectWhichGameMode(mode);
        team = engine::Scene::CreateObject("team")->Add<SoccerTeam>();
        team->m_dSoccerTeamData.m_Color = color;
        body = engine::Scene::CreateObject("body")->Add<Player>();
        return MyPlayerBase(playerID, body, team, PlayerRole::left_back, 1, 1, 23.98562f, StandLeftOrRight::Left,
                            PlayerCustom{}, PlayerFourPosition::rearguard, "LB");
    }

    TempStore store;
    SoccerTeam* team = nullptr;
    Player* body = nullptr;
};

TEST_F(PlayerConstructionTest, TheRecordTakesTheStandParametersIdentityAndCapacities) {
    const MyPlayerBase player = Build(team_color::blue, GM_QuickPlay);
    const MyPlayerBaseData& data = player.m_dMyPlayerBaseData;
    EXPECT_EQ(data.m_pPlayer, body);
    EXPECT_EQ(data.m_pTeam, team);
    EXPECT_EQ(player.GetParent(), team);
    EXPECT_EQ(data.m_PlayerRole, PlayerRole::left_back);
    const AboutStandPositionParameter& stand = data.m_pStandPositionParameter;
    EXPECT_EQ(stand.standIndex, 1);
    // Both line indexes are filled in by the construction, but of the two x positions only
    // xBaseStandPos is; xSrcBaseStandPos is still 0 and holds no usable position yet.
    EXPECT_EQ(stand.zSrcLineIndex, 1);
    EXPECT_EQ(stand.ZLineIndex, 1);
    EXPECT_FLOAT_EQ(stand.xBaseStandPos, 23.98562f);
    EXPECT_FLOAT_EQ(stand.xSrcBaseStandPos, 0.0f);
    EXPECT_EQ(stand.m_StandLeftRight, StandLeftOrRight::Left);
    EXPECT_EQ(stand.m_PlayerFourPosition, PlayerFourPosition::rearguard);
    EXPECT_EQ(data.m_pPlayerCustom.CornerFoot, WitchSide::left);
    EXPECT_EQ(data.m_pPlayerCustom.GoalFoot, WitchSide::right);
    EXPECT_EQ(data.m_PlayerInfo.playerID, kPlayer);
    EXPECT_EQ(data.m_PlayerInfo.playerName, "Ola Tester");
    EXPECT_EQ(data.m_PlayerInfo.playerStand, "LB");
    EXPECT_EQ(data.m_PlayerInfo.playerNumber, 17);
    EXPECT_EQ(data.pushBallType, PushBallType::NotTouchBall);
    EXPECT_EQ(data.m_dPlayerDefendPara.defendState, DefendStates::ArriveToDestination);
    EXPECT_FLOAT_EQ(data.m_dPlayerDefendPara.BestDefendDistance, 10.0f);
    EXPECT_EQ(data.m_dPlayerDribblePara.Receiver, nullptr);
    // The regulator is not yet due in a new record, so code that waits for it does not act at
    // once.
    EXPECT_FALSE(data.timeRegulatorCommonStates.IsTimeEnd());
    EXPECT_EQ(data.m_pSubMathchine, nullptr);

    // The blue side in a friendly plays with its base attributes.
    EXPECT_FLOAT_EQ(data.m_pPlayerProperty.Speed, 0.5f);
    EXPECT_FLOAT_EQ(data.m_pPlayerProperty.Defend, 0.98f);
    EXPECT_FLOAT_EQ(data.m_pPlayerCapacity.MaxSpeedRun, 6.5f);
    // Grade 2 of the stored record gives the 6.4 s of sprint.
    EXPECT_NEAR(data.m_pPlayerCapacity.MaxSpeedRunTime, 6.4f, 1e-5f);
}

// A quick game has a red bonus of 0, and so gains of -5: speed 50 becomes 45, which gives a top
// speed of 4 + 5 * 0.45 = 6.25, and goalkeeping 10 becomes 5.
TEST_F(PlayerConstructionTest, TheComputersPlayersInAFriendlyStandFivePointsBelowTheirBase) {
    const MyPlayerBase player = Build(team_color::red, GM_QuickPlay);
    const PlayerProperty& property = player.m_dMyPlayerBaseData.m_pPlayerProperty;
    EXPECT_FLOAT_EQ(property.Speed, 0.45f);
    EXPECT_FLOAT_EQ(property.Shoot, 0.0f);  // 3 - 5 is below the scale
    EXPECT_FLOAT_EQ(property.Defend, 0.93f);
    EXPECT_FLOAT_EQ(property.GK, 0.05f);
    EXPECT_FLOAT_EQ(player.m_dMyPlayerBaseData.m_pPlayerCapacity.MaxSpeedRun, 6.25f);
}

TEST_F(PlayerConstructionTest, TheUsersPlayersTakeTheTrainingGainsOfTheMode) {
    PlayerAddProperties club;
    club.ID = kPlayer;
    club.defend = 7;
    club.speed = 10;
    GameData::SaveClubPlayersAddData(kPlayer, engine::json::Write(club));
    // Club gains are added to the base before the division by 100, so speed is 50 + 10 = 60.
    const MyPlayerBase inClub = Build(team_color::blue, GM_Club);
    EXPECT_FLOAT_EQ(inClub.m_dMyPlayerBaseData.m_pPlayerProperty.Defend, 1.0f);  // 98 + 7, limited
    EXPECT_FLOAT_EQ(inClub.m_dMyPlayerBaseData.m_pPlayerProperty.Speed, 0.6f);

    // The log is captured from here on, so the warning must come from the second build. The club
    // gains saved above do not carry over to the country mode: its own record is absent, and the
    // player keeps his base speed of 0.5.
    engine::LogCapture log;
    const MyPlayerBase inCup = Build(team_color::blue, GM_Country);
    EXPECT_FLOAT_EQ(inCup.m_dMyPlayerBaseData.m_pPlayerProperty.Speed, 0.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no training gains could be read for player 3"));
}

// Without a record all attributes count as 0, and the top speed is then the bare 4.0 he would have
// before any speed rating. The name stays empty, and the warning names the player.
TEST_F(PlayerConstructionTest, APlayerWithoutABaseRecordPlaysWithNothingButIsBuilt) {
    engine::LogCapture log;
    const MyPlayerBase player = Build(team_color::blue, GM_QuickPlay, 9);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no base record for player 9"));
    EXPECT_FLOAT_EQ(player.m_dMyPlayerBaseData.m_pPlayerProperty.Speed, 0.0f);
    EXPECT_FLOAT_EQ(player.m_dMyPlayerBaseData.m_pPlayerCapacity.MaxSpeedRun, 4.0f);
    EXPECT_EQ(player.m_dMyPlayerBaseData.m_PlayerInfo.playerName, "");
}

}  // namespace
