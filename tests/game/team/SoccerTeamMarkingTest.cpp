// The defending side's presser and markers, the offside test of a pass, and the pending pass
// forgotten when the ball changes hands or play restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/behaviours/common/OpenPlayStates.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/team/SoccerTeamData.h"
#include "game/team/SoccerTeamEntity.h"
#include "tests/game/team/TeamFixture.h"

namespace {

using engine::Vector3;

class SoccerTeamMarkingTest : public TeamTest {
protected:
    // The side's first members of the line kind not yet taken.
    static MyPlayerBase& OfKind(SoccerTeam* side, PlayerFourPosition kind, std::vector<MyPlayerBase*>& taken) {
        for (MyPlayerBase* member : side->GetMembers()) {
            if (member->FourPosition() != kind || std::find(taken.begin(), taken.end(), member) != taken.end()) continue;
            taken.push_back(member);
            return *member;
        }
        ADD_FAILURE() << "no member of that line kind left";
        return *side->GetMembers().front();
    }
    static const State<MyPlayerBase>* SubState(const MyPlayerBase& member) {
        const auto& sub = member.m_dMyPlayerBaseData.m_pSubMathchine;
        return sub != nullptr ? sub->GetCurrentState() : nullptr;
    }
    static bool Presses(const MyPlayerBase& member) {
        using namespace StealBallSubStates;
        const State<MyPlayerBase>* now = SubState(member);
        return now == StealBallStartState::GetInstance() || now == PursuitBall::GetInstance() ||
               now == DefendPlayer::GetInstance() || now == StealBall::GetInstance() ||
               now == SlidingBall::GetInstance();
    }
    // Blue carries the ball at `at`; red defends.
    void BlueCarriesAt(MyPlayerBase& carrier, const Vector3& at) {
        Place(carrier, at);
        HoldBallAt(*pitch, {at.x, 0.1f, at.z});
        blue->m_dSoccerTeamData.m_pControllingPlayer = &carrier;
    }
};

// Blue attacks +z against red's two deepest at z 50 (keeper) and 20; red attacks -z against blue's
// at -50 and -20. The margin is 0.4 m past the line and past the halfway line.
TEST_F(SoccerTeamMarkingTest, OffsideNeedsAForwardBallAndTheReceiverBeyondTheSecondLastByTheMargin) {
    struct Case {
        const char* name;
        bool redPasses;
        float secondLast;
        float receiverZ;
        float ballZ;
        bool offside;
    };
    const Case cases[] = {
        {"level with the margin", false, 20.0f, 20.39f, 10.0f, false},
        {"past the margin", false, 20.0f, 20.41f, 10.0f, true},
        {"square ball", false, 20.0f, 30.0f, 0.0f, false},
        {"backward ball", false, 20.0f, 30.0f, -5.0f, false},
        {"own half with the line in it", false, -10.0f, 0.39f, 10.0f, false},
        {"just past halfway with the line in the own half", false, -10.0f, 0.41f, 10.0f, true},
        {"red, past the margin", true, -20.0f, -20.41f, -10.0f, true},
        {"red, level", true, -20.0f, -20.39f, -10.0f, false},
        {"red, backward ball", true, -20.0f, -30.0f, 3.0f, false},
    };
    for (const Case& c : cases) {
        SoccerTeam* passing = c.redPasses ? red : blue;
        SoccerTeam* defending = passing->GetOpponents();
        const float ahead = c.redPasses ? -1.0f : 1.0f;
        PlaceAll(defending, {0.0f, 0.0f, -40.0f * ahead});
        Place(Of(defending, 0), {0.0f, 0.0f, 50.0f * ahead});
        Place(Of(defending, 3), {5.0f, 0.0f, c.secondLast});
        MyPlayerBase& receiver = Of(passing, 9);
        Place(receiver, {3.0f, 0.0f, c.receiverZ});
        MatchState::Current().pitch.soccerServeTeam = passing->Color();
        const bool offside = passing->HasOffSide(&Of(passing, 5), &receiver, {0.0f, 0.0f, c.ballZ});
        EXPECT_EQ(offside, c.offside) << c.name;
        if (!offside) continue;
        EXPECT_FLOAT_EQ(MatchState::Current().team.ZOffsidePos, c.secondLast) << c.name;
        EXPECT_EQ(MatchState::Current().pitch.soccerServeTeam, defending->Color()) << c.name;
        EXPECT_EQ(MatchState::Current().pitch.soccerServePos, receiver.Pos()) << c.name;
    }
}

// The computer's side presses with its member nearest the ball, and only him; he keeps pressing
// while goal-side and within 15 m, and a beaten presser is replaced by the nearest.
TEST_F(SoccerTeamMarkingTest, OneMemberPressesAndABeatenPresserIsReplaced) {
    MyPlayerBase& carrier = Of(blue, 9);
    PlaceAll(red, {0.0f, 0.0f, 45.0f});
    PlaceAll(blue, {0.0f, 0.0f, -45.0f});
    MyPlayerBase& first = Of(red, 6);
    MyPlayerBase& second = Of(red, 7);
    BlueCarriesAt(carrier, {0.0f, 0.0f, 0.0f});
    Place(first, {0.0f, 0.0f, 3.0f});
    Place(second, {0.0f, 0.0f, 8.0f});
    red->SetDefendingPlayer();
    EXPECT_EQ(red->m_dSoccerTeamData.m_pPlayerStealing, &first);
    EXPECT_TRUE(Presses(first));
    for (const MyPlayerBase* member : red->GetMembers()) {
        if (member != &first) {
            EXPECT_FALSE(Presses(*member)) << member->ID();
        }
    }

    // Goal-side (red defends +z) and within 15 m: he stays the presser though the other is nearer.
    Place(first, {0.0f, 0.0f, 14.0f});
    Place(second, {0.0f, 0.0f, 2.0f});
    red->SetDefendingPlayer();
    EXPECT_EQ(red->m_dSoccerTeamData.m_pPlayerStealing, &first);

    // Beaten: the carrier is past him.
    Place(first, {0.0f, 0.0f, -3.0f});
    red->SetDefendingPlayer();
    EXPECT_EQ(red->m_dSoccerTeamData.m_pPlayerStealing, &second);
    EXPECT_TRUE(Presses(second));
    EXPECT_FALSE(Presses(first));
}

// An attacker in the defenders' own third (from 16.5 m off the middle) gets the free marker that
// suits him best by the line kinds, all else equal; the marker marks him man to man.
TEST_F(SoccerTeamMarkingTest, AnAttackerInTheOwnThirdIsPairedByTheLineKindsAffinity) {
    struct Case {
        PlayerFourPosition attacker;
        PlayerFourPosition marker;
    };
    const Case cases[] = {
        {PlayerFourPosition::forward, PlayerFourPosition::rearguard},
        {PlayerFourPosition::halfback, PlayerFourPosition::halfback},
        {PlayerFourPosition::rearguard, PlayerFourPosition::halfback},
    };
    for (const Case& c : cases) {
        Load();
        const std::string at = "attacker kind " + std::to_string(static_cast<int>(c.attacker));
        std::vector<MyPlayerBase*> redTaken;
        std::vector<MyPlayerBase*> candidates;
        for (const PlayerFourPosition kind :
             {PlayerFourPosition::rearguard, PlayerFourPosition::halfback, PlayerFourPosition::forward}) {
            candidates.push_back(&OfKind(red, kind, redTaken));
        }
        std::vector<MyPlayerBase*> blueTaken;
        MyPlayerBase& carrier = OfKind(blue, PlayerFourPosition::halfback, blueTaken);
        MyPlayerBase& attacker = OfKind(blue, c.attacker, blueTaken);
        MyPlayerBase& outside = OfKind(blue, PlayerFourPosition::forward, blueTaken);
        // A fourth red member, nearest the carrier, presses.
        MyPlayerBase& presserToBe = OfKind(red, PlayerFourPosition::halfback, redTaken);
        std::vector<MyPlayerBase*> kept = candidates;
        kept.push_back(&presserToBe);
        KeepOnly(red, kept);
        KeepOnly(blue, {&carrier, &attacker, &outside});
        Place(Of(red, 0), {0.0f, 0.0f, 50.0f});
        Place(Of(blue, 0), {0.0f, 0.0f, -50.0f});
        BlueCarriesAt(carrier, {-20.0f, 0.0f, -30.0f});
        Place(presserToBe, {-20.0f, 0.0f, -28.0f});
        for (MyPlayerBase* candidate : candidates) {
            Place(*candidate, {10.0f, 0.0f, 25.0f});
            candidate->m_dMyPlayerBaseData.m_pStandPositionParameter.xBaseStandPos = 10.0f;
        }
        Place(attacker, {10.0f, 0.0f, 16.5f});
        attacker.m_dMyPlayerBaseData.m_pStandPositionParameter.xBaseStandPos = 10.0f;
        Place(outside, {10.0f, 0.0f, 16.4f});
        red->SetDefendingPlayer();
        ASSERT_EQ(red->m_dSoccerTeamData.m_pPlayerStealing, &presserToBe) << at;
        const SoccerTeamData& d = red->m_dSoccerTeamData;
        ASSERT_EQ(d.m_pOppsPlayersInDangerousRegion, std::vector<MyPlayerBase*>{&attacker}) << at;
        ASSERT_EQ(d.m_pPlayersDefendOppsInDangerousRegion.size(), 1u) << at;
        MyPlayerBase* marker = d.m_pPlayersDefendOppsInDangerousRegion.front();
        EXPECT_EQ(marker->FourPosition(), c.marker) << at;
        EXPECT_EQ(marker->m_dMyPlayerBaseData.m_dPlayerDefendPara.MantomanAttacker, &attacker) << at;
        EXPECT_EQ(SubState(*marker), CommonDefendSubStates::MantomanDefend::GetInstance()) << at;

        // He leaves the third: the pair goes and the marker holds his stand point again.
        Place(attacker, {10.0f, 0.0f, 10.0f});
        red->SetDefendingPlayer();
        EXPECT_TRUE(d.m_pOppsPlayersInDangerousRegion.empty()) << at;
        EXPECT_EQ(SubState(*marker), CommonDefendSubStates::ArriveToDestination::GetInstance()) << at;
    }
}

// A won ball, the keeper's ball and a restart each forget the pass pending: the pitch's offside
// flag and its receiver, the awaited reception, and every footballer's chosen receiver.
TEST_F(SoccerTeamMarkingTest, AWonBallTheKeepersBallOrARestartForgetsThePendingPass) {
    struct Case {
        const char* name;
        void (*happen)(SoccerTeam& red);
    };
    const Case cases[] = {
        {"red wins the ball", [](SoccerTeam& side) { side.StealSuccessful(nullptr); }},
        {"red's keeper has it", [](SoccerTeam& side) { side.SetGoalKeeperControlBall(); }},
        {"a throw-in", [](SoccerTeam& side) {
             side.TeamEntity()->HandleMessage(Telegram(0.0f, 0, side.TeamEntity()->ID(), MessageType::Msg_GameEdgeReserve));
         }},
    };
    for (const Case& c : cases) {
        Load();
        MyPlayerBase& flagged = Of(blue, 9);
        GameFoulPara& foul = pitch->m_dSoccerPitchData.m_dFoulParameter;
        foul.hasOffside = true;
        foul.offsideReceiver = &flagged;
        blue->m_dSoccerTeamData.passAwaitingReception = true;
        Of(blue, 6).m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = &flagged;
        Of(red, 6).m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = &Of(red, 7);
        c.happen(*red);
        EXPECT_FALSE(foul.hasOffside) << c.name;
        EXPECT_EQ(foul.offsideReceiver, nullptr) << c.name;
        EXPECT_FALSE(blue->m_dSoccerTeamData.passAwaitingReception) << c.name;
        EXPECT_EQ(Of(blue, 6).m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver, nullptr) << c.name;
        EXPECT_EQ(Of(red, 6).m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver, nullptr) << c.name;
    }
}

// A footballer sent off is nobody's chosen receiver any more, and his marking pairs go.
TEST_F(SoccerTeamMarkingTest, ASentOffFootballerIsNobodysReceiverAndLeavesHisPairs) {
    MyPlayerBase& leaving = Of(blue, 9);
    MyPlayerBase& passer = Of(blue, 6);
    MyPlayerBase& marker = Of(red, 3);
    passer.m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = &leaving;
    red->m_dSoccerTeamData.m_pOppsPlayersInDangerousRegion = {&leaving};
    red->m_dSoccerTeamData.m_pPlayersDefendOppsInDangerousRegion = {&marker};
    blue->FoulDeletePlayer(&leaving);
    EXPECT_EQ(passer.m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver, nullptr);
    EXPECT_TRUE(red->m_dSoccerTeamData.m_pOppsPlayersInDangerousRegion.empty());
    EXPECT_TRUE(red->m_dSoccerTeamData.m_pPlayersDefendOppsInDangerousRegion.empty());
    EXPECT_EQ(marker.m_dMyPlayerBaseData.m_dPlayerDefendPara.defendState, DefendStates::ArriveToDestination);
}

}  // namespace
