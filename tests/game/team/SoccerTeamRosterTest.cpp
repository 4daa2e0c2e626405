// Who plays for a side: send-offs, the poses kept at an offside, and the line-up changes made in
// a pause, with each player's match statistics following him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/data/GameData.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/PlayerProperties.h"
#include "game/match/framework/Telegram.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/roles/forward/ForwardRoles.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"
#include "tests/game/player/StoredPlayers.h"

namespace {

using engine::Vector3;

// Substitutes on the blue bench (team 3): speed 80 with a club gain of 10.
constexpr int kBench = 311;
// No record is stored under this id, so a change to it has to be refused.
constexpr int kNoRecord = 399;

// This is the id of the player record a member plays with. A substitution replaces it while the
// member object stays the same.
int PlayerIdOf(const MyPlayerBase* member) { return member->m_dMyPlayerBaseData.m_PlayerInfo.playerID; }

// SetUp stores the footballers of both teams and three substitutes before it loads the match,
// because the sides are built from stored records. The tests then change the blue side and look at
// its member list, its record and the players' bodies. One test runs SetUp again for each of its
// cases to get a new match.
class SoccerTeamRosterTest : public MatchTest {
protected:
    void SetUp() override {
        // A line-up stored by an earlier case must not reach the next match, so it is overwritten
        // before anything is loaded.
        GameData::SaveMyClubTeamCurrentData("");
        StorePlayersOfTeams(kUserTeam, kOpponentTeam);
        PlayerProperties substitute;
        substitute.speed = 80;
        // Everything but speed is an even 50, so speed is the ability that identifies the
        // substitute.
        substitute.shoot = substitute.defend = substitute.pass = substitute.power = substitute.GK = 50;
        PlayerAddProperties gain;
        gain.speed = 10;
        // Three substitutes, 311 to 313, each with a record and a gain under his own id.
        for (int id = kBench; id < kBench + 3; ++id) {
            substitute.ID = gain.ID = id;
            substitute.name = "Sub " + std::to_string(id);
            GameData::SavePlayersInitialData(id, engine::json::Write(substitute));
            GameData::SaveClubPlayersAddData(id, engine::json::Write(gain));
        }
        pitch = LoadMatch();
        // A fatal failure leaves SetUp here, before pitch is dereferenced.
        ASSERT_NE(pitch, nullptr);
        blue = pitch->GetBlueTeam();
    }
    // The index is a place in the member list, not a slot of the line-up. After a send-off
    // everyone behind the missing man moves down by one.
    MyPlayerBase& Member(int index) { return *blue->GetMembers()[static_cast<size_t>(index)]; }
    // The ids come in member order, so comparing two such lists also checks who stands in which
    // place.
    std::vector<int> PlayingIds() const {
        std::vector<int> ids;
        for (const MyPlayerBase* member : blue->GetMembers()) ids.push_back(PlayerIdOf(member));
        return ids;
    }
    static std::vector<int> StartingIds() {
        std::vector<int> ids;
        for (int slot = 0; slot < 11; ++slot) ids.push_back(kUserTeam * 100 + slot);
        return ids;
    }

    SoccerPitch* pitch = nullptr;
    SoccerTeam* blue = nullptr;
};

TEST_F(SoccerTeamRosterTest, ASentOffFootballerLeavesEveryListAndRoleAndTheUserLetsGoOfHim) {
    SoccerTeamData& d = blue->m_dSoccerTeamData;
    MyPlayerBase* off = &Member(6);
    // He is put into each list and role he could hold, so that a forgotten one shows up. Member 7
    // shares one list to prove that the others stay in it.
    d.m_pPlayersNotInRightRow = {off};
    d.m_pPlayersNotInRightPosRunOff = {off, &Member(7)};
    d.m_pOppsPlayersInDangerousRegion = {blue->GetOpponents()->GetMembers()[9]};
    d.m_pPlayersDefendOppsInDangerousRegion = {off};
    d.m_pPlayerStealing = d.m_pReceivingPlayer = d.m_pControllingPlayer = d.m_pSupportingPlayer = off;
    d.m_pPlayerClosestToBall = off;
    blue->SetServer(6);
    blue->SetServeReceiver(6);
    MyControlPlayer& user = *pitch->m_dSoccerPitchData.m_pControlledPlayer;
    // The user's control is tied to the footballer's body, so the send-off has to release it apart
    // from the side's own roles.
    user.SetControlPlayer(off->Body(), MyControlPlayerStates::RunWithoutBall::GetInstance());

    blue->FoulDeletePlayer(off);
    // The object is switched off and not destroyed, which is why the test may go on reading him
    // through the old pointer.
    EXPECT_FALSE(off->Body()->Owner().ActiveSelf());
    EXPECT_EQ(blue->MemberCount(), 10);
    EXPECT_EQ(blue->GetPlayerFromID(off->ID()), nullptr);
    for (const auto* list : {&d.m_pPlayers, &d.m_pPlayersNotInRightRow, &d.m_pPlayersNotInRightPosRunOff,
                             &d.m_pPlayersDefendOppsInDangerousRegion}) {
        EXPECT_EQ(std::count(list->begin(), list->end(), off), 0);
    }
    for (const auto& line : d.m_pLinesPeople) EXPECT_EQ(std::count(line.begin(), line.end(), off), 0);
    EXPECT_EQ(d.m_pPlayersNotInRightPosRunOff, std::vector<MyPlayerBase*>{&Member(6)});  // the old member 7
    for (MyPlayerBase* role : {d.m_pPlayerStealing, d.m_pReceivingPlayer, d.m_pControllingPlayer,
                               d.m_pSupportingPlayer, d.m_pPlayerClosestToBall, d.teamServer}) {
        EXPECT_EQ(role, nullptr);
    }
    // Serving is recorded twice, as the side's teamServer and as flags on the player, and both
    // must be cleared.
    EXPECT_FALSE(off->GetIsServer());
    EXPECT_FALSE(off->GetIsServeReceiver());
    EXPECT_EQ(user.ControlledPlayer(), nullptr);

    // Neither a keeper nor none is sent off.
    blue->FoulDeletePlayer(&Member(0));
    blue->FoulDeletePlayer(nullptr);
    EXPECT_EQ(blue->MemberCount(), 10);
    EXPECT_TRUE(Member(0).Body()->Owner().ActiveSelf());
}

TEST_F(SoccerTeamRosterTest, LineUpChangesBringThePlayersOnAndEveryPlayerKeepsHisOwnStatistics) {
    struct Change {
        // The slot of the stored line-up, which keeps its number even when a send-off has
        // shortened the member list.
        size_t slot;
        int newID;
    };
    struct Case {
        const char* name;
        std::vector<Change> changes;
        // List indexes sent off before the changes.
        std::vector<int> sentOff;
        // The ids expected in member order after the changes; a sent-off man leaves no gap.
        std::vector<int> playing;
        // Null means that the log is not looked at for this case.
        const char* warning;
    };
    std::vector<int> plain = StartingIds();
    plain[5] = kBench;
    std::vector<int> swap = StartingIds();
    std::swap(swap[3], swap[6]);
    std::vector<int> sentOff = StartingIds();
    sentOff.erase(sentOff.begin() + 4);
    sentOff[6] = kBench + 1;  // slot 7, list index 6 once slot 4 has gone
    std::vector<int> noRecord = StartingIds();
    // The unknown id for slot 2 leaves 302 on the pitch, and the change for slot 8 must still go
    // through.
    noRecord[8] = kBench + 2;
    const Case cases[] = {
        {"plain", {{5, kBench}}, {}, plain, nullptr},
        {"swap", {{3, kUserTeam * 100 + 6}, {6, kUserTeam * 100 + 3}}, {}, swap, nullptr},
        {"sent-off slot", {{4, kBench}, {7, kBench + 1}}, {4}, sentOff, "player 304 of slot 4 is no longer on the pitch"},
        {"no record", {{2, kNoRecord}, {8, kBench + 2}}, {}, noRecord, "player 399 has no record; player 302 stays on"},
    };
    for (const Case& c : cases) {
        SetUp();
        // The send-offs come first, so the statistics below go only to those still playing.
        for (const int index : c.sentOff) blue->FoulDeletePlayer(&Member(index));
        // Each starter has scored his slot's number of goals and committed one foul.
        for (MyPlayerBase* member : blue->GetMembers()) {
            // Fouls come first and goals second. Player 306 gets one foul and 6 goals, so after a
            // change the numbers tell whose statistics a member carries. Player 300 has no goals
            // and is recognised by his foul alone.
            member->m_dMyPlayerBaseData.m_dPlayerDataStatistics = PlayerDataStatistics(1, PlayerIdOf(member) % 100);
        }
        // A copy is changed and stored while the live record stays as it was, so the side can
        // learn of the changes only from the store.
        CountryTeamProperties stored = blue->m_dSoccerTeamData.TeamInfo;
        for (const Change& change : c.changes) stored.teammatesStarting[change.slot] = change.newID;
        GameData::SaveMyClubTeamCurrentData(engine::json::Write(stored));

        // Capturing starts here, so warnings from loading or from the send-offs cannot satisfy the
        // check.
        engine::LogCapture log;
        blue->ExchangeTeamMate();
        EXPECT_EQ(PlayingIds(), c.playing) << c.name;
        // The record takes over the stored line-up whole, including a slot whose change was
        // refused. It can therefore name 399 in slot 2 while 302 plays there.
        EXPECT_EQ(blue->m_dSoccerTeamData.TeamInfo.teammatesStarting, stored.teammatesStarting) << c.name;
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.name;
        }
        for (const MyPlayerBase* member : blue->GetMembers()) {
            const int id = PlayerIdOf(member);
            const PlayerDataStatistics& statistics = member->m_dMyPlayerBaseData.m_dPlayerDataStatistics;
            // Starters have the ids 300 to 310 and the bench starts at 311. A newcomer must start
            // from zero and not inherit the numbers of the man he replaced, while swapped starters
            // take theirs along.
            const bool newcomer = id >= kBench;
            EXPECT_EQ(statistics.getGoalNumber, newcomer ? 0 : id % 100) << c.name << " player " << id;
            EXPECT_EQ(statistics.foulNumber, newcomer ? 0 : 1) << c.name << " player " << id;
        }
    }
}

TEST_F(SoccerTeamRosterTest, ASubstituteTakesHisRecordAndTheModesGainsAndRunsOnHisOwnLegs) {
    for (SoccerTeam* team : {blue, pitch->GetRedTeam()}) {
        MyPlayerBase& member = *team->GetMembers()[5];
        // The position code belongs to the place in the side, so it must survive the change of
        // player.
        const std::string code = member.m_dMyPlayerBaseData.m_PlayerInfo.playerStand;
        team->ExchangePlayerInfo(5, 0, kBench);
        const MyPlayerBaseData& d = member.m_dMyPlayerBaseData;
        EXPECT_EQ(d.m_PlayerInfo.playerID, kBench);
        EXPECT_EQ(d.m_PlayerInfo.playerName, "Sub " + std::to_string(kBench));
        EXPECT_EQ(d.m_PlayerInfo.playerStand, code);
        // 80 + 10, with no bonus for the computer's side.
        EXPECT_FLOAT_EQ(d.m_pPlayerProperty.Speed, 0.9f);
        // For a speed of 0.9 this is 5 * 0.9 + 4 = 8.5.
        EXPECT_FLOAT_EQ(d.m_pPlayerCapacity.MaxSpeedRun, 5.0f * 0.9f + 4.0f);
        // The body keeps its own copies of the limits in its steering and its time controller.
        // Without renewing them the substitute would run with his predecessor's values.
        const PlayerData& body = member.Body()->m_dPlayerData;
        EXPECT_FLOAT_EQ(body.steering->m_dMySteeringBehaviorsData.m_dMaxSpeedRunWithoutBall, d.m_pPlayerCapacity.MaxSpeedRun);
        EXPECT_FLOAT_EQ(body.steering->m_dMySteeringBehaviorsData.m_dSlowSpeedRunWithBall,
                        d.m_pPlayerCapacity.SlowSpeedDribble);
        EXPECT_FLOAT_EQ(body.m_pTimeController->m_dMaxCanRuntime, d.m_pPlayerCapacity.MaxSpeedRunTime);
        EXPECT_FLOAT_EQ(body.m_pTimeController->m_dMaxCurrentRuntime, 0.0f);
    }

    // Without a stored record of the mode nothing changes.
    const std::vector<int> before = PlayingIds();
    blue->ExchangeTeamMate();
    EXPECT_EQ(PlayingIds(), before);
}

// At an offside each member's pose is kept, and put back frozen after the side's players heard
// of the offside.
TEST_F(SoccerTeamRosterTest, TheOffsideFreezeKeepsAndPutsBackEachMembersPlaceTurnAndClip) {
    MyPlayerBase& member = Member(7);
    Player& body = *member.Body();
    body.SetPosition({4.0f, 0.0f, -6.0f});
    body.SetRotation(70.0f);
    body.animationCtrl->PlayAnimation(animation_type::Run_slowRun);
    animation_type kind = animation_type::Null;
    std::string clip;
    float time = 0.0f;
    // The clip and its time are read from the controller, so the test need not know which clip the
    // kind of run maps to.
    body.animationCtrl->GetCurrentAnimationNameAndTime(kind, clip, time);
    blue->SavePlayerInformation();
    const SoccerTeamData& d = blue->m_dSoccerTeamData;
    EXPECT_EQ(d.positions[7], (Vector3{4.0f, 0.0f, -6.0f}));
    EXPECT_EQ(d.animationType[7], animation_type::Run_slowRun);
    EXPECT_EQ(d.animationName[7], clip);
    EXPECT_FLOAT_EQ(d.animationTime[7], time);

    // Place, turn and clip are all changed, so each has to be put back for the checks to hold.
    body.SetPosition({20.0f, 0.0f, 20.0f});
    body.SetRotation(200.0f);
    body.animationCtrl->PlayAnimation(animation_type::Run_idle);
    struct Listening : State<CenterForward> {
        bool OnMessage(CenterForward*, const Telegram& telegram) override {
            heard = telegram.msg;
            return true;
        }
        // Starts with a different message, so the check fails if nothing is heard.
        MessageType heard = MessageType::Msg_Wait;
    } listening;
    // The listening state fits only a CenterForward, so the test stops here if member 9 has
    // another role.
    auto* forward = dynamic_cast<CenterForward*>(&Member(9));
    ASSERT_NE(forward, nullptr);
    forward->GetFSM()->SetCurrentState(&listening);
    blue->ResetPlayerInformation();
    EXPECT_EQ(listening.heard, MessageType::Msg_HasOffside);
    EXPECT_EQ(body.Pos(), (Vector3{4.0f, 0.0f, -6.0f}));
    EXPECT_NEAR(body.Angle(), 70.0f, 1e-3f);
    // Frozen in the kept pose: the next clip asked for starts whatever it is.
    EXPECT_EQ(body.animationCtrl->currentAnimTypeLayer0, animation_type::Null);
}

}  // namespace
