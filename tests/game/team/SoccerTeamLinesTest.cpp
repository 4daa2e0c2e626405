// The side's five lines around its ball carrier, the defending lines, and the team-mates who make
// way for the carrier and come back.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "tests/game/team/TeamFixture.h"

namespace {

using engine::Vector3;
using Lines = std::array<float, 5>;

class SoccerTeamLinesTest : public TeamTest {
protected:
    static AboutStandPositionParameter& Stand(MyPlayerBase& member) {
        return member.m_dMyPlayerBaseData.m_pStandPositionParameter;
    }
    static void Become(MyPlayerBase& member, int role) {
        member.m_dMyPlayerBaseData.m_PlayerRole = static_cast<PlayerRole>(role);
        Stand(member).m_PlayerFourPosition = role <= 7    ? PlayerFourPosition::forward
                                             : role <= 15 ? PlayerFourPosition::halfback
                                                          : PlayerFourPosition::rearguard;
    }
    // The side's carrier at z, with the role given (its line kind follows).
    MyPlayerBase& Carrier(SoccerTeam* side, int index, int role, float z) {
        MyPlayerBase& carrier = Of(side, index);
        Become(carrier, role);
        Place(carrier, {0.0f, 0.0f, z});
        side->m_dSoccerTeamData.m_pControllingPlayer = &carrier;
        return carrier;
    }
    static Lines LinesOf(const SoccerTeam* side) {
        const auto& l = side->m_dSoccerTeamData.m_dPlayersLines;
        return {l[1], l[2], l[3], l[4], l[5]};
    }
    static void SetLines(SoccerTeam* side, const Lines& lines) {
        for (size_t i = 0; i < 5; ++i) side->m_dSoccerTeamData.m_dPlayersLines[i + 1] = lines[i];
    }
    static void ExpectLines(const SoccerTeam* side, const Lines& expected, const char* name) {
        const Lines actual = LinesOf(side);
        for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << name << ": line " << i + 1;
    }
    // Line timers 1 to 5 of the pitch: run out (wait 0) or waiting (for ever).
    void Timers(const std::array<bool, 5>& runOut) {
        SoccerPitchData& d = pitch->m_dSoccerPitchData;
        FlexibleTimeController* timers[] = {&d.AttackLine1Reg, &d.AttackLine2Reg, &d.AttackLine3Reg,
                                            &d.AttackLine4Reg, &d.AttackLine5Reg};
        for (size_t i = 0; i < 5; ++i) timers[i]->ResetPeriodTime(runOut[i] ? 0.0f : 1.0e9f);
    }
};

// Blue attacks +z, red -z: red's table is blue's with z negated.
TEST_F(SoccerTeamLinesTest, TheCarriersLineKindAnchorsTheLinesAndCompressesThemDeepInABand) {
    struct Case {
        const char* name;
        bool redSide;
        int role;
        float z;
        Lines lines;
        AttackLineStates state;
        float ratio;  // -1: left as it was
    };
    const Case cases[] = {
        {"forward, back compression at R = 1", false, 0, -40.0f,
         {-35.97899f, -31.97899f, -26.97899f, -20.97899f, -13.97899f}, AttackLineStates::AttackBackCompress, 1.0f},
        {"forward, mirrored", true, 0, 40.0f, {35.97899f, 31.97899f, 26.97899f, 20.97899f, 13.97899f},
         AttackLineStates::AttackBackCompress, 1.0f},
        {"forward exactly on the back band start", false, 0, AttackTempParam{}.LeftForwardAttackBackStartPos,
         {-35.97899f, -27.97899f, -19.97899f, -11.97899f, -3.97899f}, AttackLineStates::AttackNormal, -1.0f},
        {"forward, front compression at R = 0.5", false, 0, 45.62567f,
         {14.62567f, 22.12567f, 29.12567f, 35.62567f, 41.62567f}, AttackLineStates::AttackFrontCompress, 0.5f},
        {"halfback, normal", false, 10, 0.0f, {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f}, AttackLineStates::AttackNormal, -1.0f},
        {"halfback, back compression (gap 3-4 the smaller)", false, 10, -27.97899f,
         {-35.97899f, -31.97899f, -26.97899f, -20.97899f, -13.97899f}, AttackLineStates::AttackBackCompress, 1.0f},
        {"halfback, back compression mirrored (gap 3-4 the larger)", true, 10, 27.97899f,
         {35.97899f, 31.97899f, 26.97899f, 19.97899f, 13.97899f}, AttackLineStates::AttackBackCompress, 1.0f},
        {"halfback, front compression", false, 10, 33.62567f, {19.62567f, 26.62567f, 32.62567f, 36.62567f, 41.62567f},
         AttackLineStates::AttackFrontCompress, 1.0f},
        {"rearguard, normal", false, 20, -30.0f, {-30.0f, -22.0f, -14.0f, -6.0f, 2.0f}, AttackLineStates::AttackNormal,
         -1.0f},
        {"rearguard, back compression", false, 20, -43.97899f,
         {-35.97899f, -31.17899f, -25.57899f, -19.17899f, -11.97899f}, AttackLineStates::AttackBackCompress, 1.0f},
        {"rearguard, front compression", false, 20, 39.62567f, {17.62567f, 24.82567f, 31.22567f, 36.82567f, 41.62567f},
         AttackLineStates::AttackFrontCompress, 1.0f},
    };
    for (const Case& c : cases) {
        SoccerTeam* side = c.redSide ? red : blue;
        MyPlayerBase& carrier = Carrier(side, 6, c.role, c.z);
        side->m_dSoccerTeamData.m_dAttackTempParam.CurrentCompressRadio = -1.0f;
        MatchState::Current().team.attackLineState = AttackLineStates::AttackNormal;
        if (c.role <= 7) side->ForwardDribbleAttackLines(false);
        else if (c.role <= 15) side->HalfbackDribbleAttackLines(false);
        else side->RearguardDribbleAttackLines(false);
        ExpectLines(side, c.lines, c.name);
        EXPECT_EQ(MatchState::Current().team.attackLineState, c.state) << c.name;
        EXPECT_FLOAT_EQ(side->m_dSoccerTeamData.m_dAttackTempParam.CurrentCompressRadio, c.ratio) << c.name;
        EXPECT_EQ(side->m_dSoccerTeamData.m_dAttackTempParam.DribblePosition, carrier.Pos()) << c.name;
    }
}

TEST_F(SoccerTeamLinesTest, WithTheRegulatorLinesWaitForTheirTimersAndTheCarrierForHisOwnLine) {
    MyPlayerBase& forward = Carrier(blue, 9, 0, 5.0f);
    ASSERT_EQ(Stand(forward).zSrcLineIndex, 5);
    const Lines start{-30.0f, -20.0f, -10.0f, 0.0f, 10.0f};
    SetLines(blue, start);
    Timers({true, true, true, true, true});
    blue->ForwardDribbleAttackLines(true);
    ExpectLines(blue, start, "not yet past his own line");

    // Past it: only the lines whose timers have run out move (the anchor, line 5, first).
    Place(forward, {0.0f, 0.0f, 12.0f});
    Timers({false, true, false, false, true});
    blue->ForwardDribbleAttackLines(true);
    ExpectLines(blue, {-30.0f, -12.0f, -10.0f, 0.0f, 12.0f}, "line 2 and the anchor");
    // Once his own line has come up to him he must pass it again before anything moves.
    Timers({true, true, true, true, true});
    blue->ForwardDribbleAttackLines(true);
    ExpectLines(blue, {-30.0f, -12.0f, -10.0f, 0.0f, 12.0f}, "level with his line again");
    Place(forward, {0.0f, 0.0f, 13.0f});
    blue->ForwardDribbleAttackLines(true);
    ExpectLines(blue, {-19.0f, -11.0f, -3.0f, 5.0f, 13.0f}, "all");

    // Behind line 1 he takes the rearguard's arrangement, anchored on line 1.
    Place(forward, {0.0f, 0.0f, -25.0f});
    blue->ForwardDribbleAttackLines(true);
    ExpectLines(blue, {-25.0f, -17.0f, -9.0f, -1.0f, 7.0f}, "behind line 1");
    EXPECT_EQ(MatchState::Current().team.attackLineState, AttackLineStates::AttackNormal);

    // The halfback's anchor, line 3, waits on the fifth line's timer.
    MyPlayerBase& halfback = Carrier(blue, 6, 10, 0.0f);
    SetLines(blue, {-30.0f, -20.0f, -10.0f, -5.0f, 0.0f});
    Stand(halfback).zSrcLineIndex = 3;
    Timers({false, false, true, false, false});
    blue->HalfbackDribbleAttackLines(true);
    ExpectLines(blue, {-30.0f, -20.0f, -10.0f, -5.0f, 0.0f}, "halfback, third timer only");
    Timers({false, false, false, false, true});
    blue->HalfbackDribbleAttackLines(true);
    ExpectLines(blue, {-30.0f, -20.0f, 0.0f, -5.0f, 16.0f}, "halfback anchor on the fifth timer");
}

// A carrier of another line kind, or a side now attacking the other way, brings its own
// arrangement's offsets at once: while the new anchor waits for its timer the other lines are
// placed from it by those, never by the old arrangement's, which would stand them behind line 1.
TEST_F(SoccerTeamLinesTest, LinesAreNeverPlacedFromAnotherArrangementsOffsets) {
    Carrier(blue, 9, 0, 13.0f);
    Timers({true, true, true, true, true});
    blue->ForwardDribbleAttackLines(false);
    ExpectLines(blue, {-19.0f, -11.0f, -3.0f, 5.0f, 13.0f}, "the forward's, anchored on line 5");

    // A rearguard deep in his own half: back compression at R = 1 from line 1, which waits.
    Carrier(blue, 2, 20, -43.97899f);
    Timers({false, true, true, true, true});
    blue->RearguardDribbleAttackLines(true);
    ExpectLines(blue, {-19.0f, -14.2f, -8.6f, -2.2f, 5.0f}, "the rearguard's offsets from the waiting line 1");
    EXPECT_EQ(MatchState::Current().team.attackLineState, AttackLineStates::AttackBackCompress);

    // After the change of ends the same arrangement runs toward -z: lines 2 to 5 stand at 8 m gaps
    // toward -z from line 1, which still waits.
    blue->m_dSoccerTeamData.m_pTeamRegion = team_region::right;
    Carrier(blue, 2, 20, 30.0f);
    blue->RearguardDribbleAttackLines(true);
    ExpectLines(blue, {-19.0f, -27.0f, -35.0f, -43.0f, -51.0f}, "the rearguard's offsets toward -z");
}

TEST_F(SoccerTeamLinesTest, TheDefendingLinesSitGoalSideOfTheAttackersByHowTheyLastSpacedTheirs) {
    SetLines(blue, {-20.0f, -12.0f, -4.0f, 4.0f, 12.0f});
    struct Case {
        AttackLineStates state;
        float gap;
    };
    for (const Case c : {Case{AttackLineStates::AttackBackCompress, 8.0f}, Case{AttackLineStates::AttackNormal, 6.0f},
                         Case{AttackLineStates::AttackFrontCompress, 4.0f}}) {
        MatchState::Current().team.attackLineState = c.state;
        red->CalculateTeamDefendLines();
        // Red defends +z: its deepest line faces blue's most advanced.
        ExpectLines(red, {12.0f + c.gap, 4.0f + c.gap, -4.0f + c.gap, -12.0f + c.gap, -20.0f + c.gap}, "red");
        SetLines(red, {20.0f, 12.0f, 4.0f, -4.0f, -12.0f});
        blue->CalculateTeamDefendLines();
        ExpectLines(blue, {-12.0f - c.gap, -4.0f - c.gap, 4.0f - c.gap, 12.0f - c.gap, 20.0f - c.gap}, "blue");
        SetLines(blue, {-20.0f, -12.0f, -4.0f, 4.0f, 12.0f});
    }
}

// A crowding team-mate makes way by the carrier's and his own role; 10 m or more from the carrier
// he goes back to his own line with no offset.
TEST_F(SoccerTeamLinesTest, CrowdingTeamMatesMakeWayByTheTableAndReturnTenMetresAway) {
    enum Effect { Nothing, MovedUp, RanOff, Swapped, SteppedForward, SteppedBack };
    struct Case {
        int carrierRole;
        int memberRole;
        int line;  // the member's own and current line
        Effect effect;
    };
    const Case cases[] = {
        {0, 10, 2, MovedUp},       {0, 20, 1, MovedUp},        {0, 1, 5, Swapped},      {4, 3, 4, MovedUp},
        {4, 3, 5, RanOff},         {2, 6, 5, Nothing},         {6, 0, 5, Nothing},      {10, 0, 3, SteppedForward},
        {10, 0, 5, RanOff},        {10, 8, 2, MovedUp},        {10, 11, 3, Swapped},    {10, 14, 2, RanOff},
        {10, 13, 2, Nothing},      {10, 16, 2, SteppedBack},   {10, 16, 1, RanOff},     {20, 0, 4, MovedUp},
        {20, 12, 3, MovedUp},      {16, 22, 1, Swapped},       {18, 17, 1, MovedUp},    {22, 19, 2, MovedUp},
        {17, 21, 1, MovedUp},      {19, 20, 1, MovedUp},
    };
    for (const Case& c : cases) {
        Load();
        PlaceAll(blue, {0.0f, 0.0f, 500.0f});
        SetLines(blue, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        MyPlayerBase& carrier = Carrier(blue, 6, c.carrierRole, 0.0f);
        MyPlayerBase& member = Of(blue, 7);
        Become(member, c.memberRole);
        Stand(member).zSrcLineIndex = Stand(member).ZLineIndex = c.line;
        Stand(carrier).xBaseStandPos = -2.0f;
        Stand(member).xBaseStandPos = 3.0f;
        Place(member, {3.0f, 0.0f, 1.0f});
        blue->JudgeOtherPlayersRunningPosition();

        const SoccerTeamData& d = blue->m_dSoccerTeamData;
        const bool inRow = std::find(d.m_pPlayersNotInRightRow.begin(), d.m_pPlayersNotInRightRow.end(), &member) !=
                           d.m_pPlayersNotInRightRow.end();
        const bool ranOff =
            std::find(d.m_pPlayersNotInRightPosRunOff.begin(), d.m_pPlayersNotInRightPosRunOff.end(), &member) !=
            d.m_pPlayersNotInRightPosRunOff.end();
        const int expectedLine = c.effect == MovedUp || c.effect == SteppedForward ? c.line + 1
                                 : c.effect == SteppedBack                           ? c.line - 1
                                                                                     : c.line;
        const std::string name = std::to_string(c.carrierRole) + " carries, " + std::to_string(c.memberRole) +
                                 " on line " + std::to_string(c.line);
        EXPECT_EQ(Stand(member).ZLineIndex, expectedLine) << name;
        EXPECT_EQ(inRow, expectedLine != c.line) << name;
        EXPECT_EQ(ranOff, c.effect == RanOff) << name;
        // A run-off stands 8 m from the carrier toward his stand point (3, 0): 5 m further out.
        const Vector3 offset = c.effect == RanOff ? Vector3{5.0f, 0.0f, 0.0f} : Vector3::zero();
        EXPECT_EQ(Stand(member).runOffset, offset) << name;
        EXPECT_FLOAT_EQ(Stand(member).xBaseStandPos, c.effect == Swapped ? -2.0f : 3.0f) << name;
        EXPECT_FLOAT_EQ(Stand(carrier).xBaseStandPos, c.effect == Swapped ? 3.0f : -2.0f) << name;

        // He comes back once his own line's point is 10 m from the carrier, not at 9.9 m.
        Place(carrier, {Stand(member).xBaseStandPos + 9.9f, 0.0f, 0.0f});
        blue->JudgeThePlayerShouldRunBack();
        EXPECT_EQ(Stand(member).ZLineIndex, expectedLine) << name;
        Place(carrier, {Stand(member).xBaseStandPos + 10.0f, 0.0f, 0.0f});
        blue->JudgeThePlayerShouldRunBack();
        EXPECT_EQ(Stand(member).ZLineIndex, c.line) << name;
        EXPECT_EQ(Stand(member).runOffset, Vector3::zero()) << name;
        EXPECT_TRUE(d.m_pPlayersNotInRightRow.empty()) << name;
        EXPECT_TRUE(d.m_pPlayersNotInRightPosRunOff.empty()) << name;
    }
}

TEST_F(SoccerTeamLinesTest, WithNobodyCrowdingTheLinesLevelWithTheCarrierRunOffAndAStandPointOnHimStays) {
    PlaceAll(blue, {0.0f, 0.0f, 500.0f});
    SetLines(blue, {-30.0f, -15.0f, 2.0f, 15.0f, 30.0f});
    const std::vector<MyPlayerBase*>& onLine3 = blue->m_dSoccerTeamData.m_pLinesPeople[3];
    ASSERT_GE(onLine3.size(), 2u);
    MyPlayerBase& carrier = *onLine3[0];
    MyPlayerBase& mate = *onLine3[1];
    blue->m_dSoccerTeamData.m_pControllingPlayer = &carrier;
    Stand(carrier).ZLineIndex = Stand(mate).ZLineIndex = 3;
    for (MyPlayerBase* member : onLine3) Stand(*member).xBaseStandPos = 40.0f;
    Stand(carrier).xBaseStandPos = 0.0f;
    Stand(mate).xBaseStandPos = -4.0f;
    Place(carrier, {0.0f, 0.0f, 2.0f});  // on his own stand point
    blue->JudgeOtherPlayersRunningPosition();
    // The mate: 8 m from the carrier toward (-4, 2), that is 4 m further out.
    EXPECT_EQ(Stand(mate).runOffset, (Vector3{-4.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Stand(carrier).runOffset.IsFinite());
    EXPECT_EQ(Stand(carrier).runOffset, Vector3::zero());
    // A line 3 m or more from the carrier's z is not involved.
    Stand(mate).runOffset = Vector3::zero();
    SetLines(blue, {-30.0f, -15.0f, 3.0f, 15.0f, 30.0f});
    Place(carrier, {0.0f, 0.0f, 0.0f});
    blue->JudgeOtherPlayersRunningPosition();
    EXPECT_EQ(Stand(mate).runOffset, Vector3::zero());
}

TEST_F(SoccerTeamLinesTest, AKeeperCarrierMovesNobody) {
    SetLines(blue, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    MyPlayerBase& keeper = Of(blue, 0);
    blue->m_dSoccerTeamData.m_pControllingPlayer = &keeper;
    Place(keeper, {0.0f, 0.0f, 0.0f});
    for (MyPlayerBase* member : blue->GetMembers()) {
        if (member != &keeper) Place(*member, {1.0f, 0.0f, 1.0f});
        Stand(*member).xBaseStandPos = 1.0f;
    }
    std::vector<AboutStandPositionParameter> before;
    for (MyPlayerBase* member : blue->GetMembers()) before.push_back(Stand(*member));
    blue->JudgeOtherPlayersRunningPosition();
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Stand(Of(blue, static_cast<int>(i))).ZLineIndex, before[i].ZLineIndex);
        EXPECT_EQ(Stand(Of(blue, static_cast<int>(i))).runOffset, before[i].runOffset);
    }
    EXPECT_TRUE(blue->m_dSoccerTeamData.m_pPlayersNotInRightRow.empty());
}

TEST_F(SoccerTeamLinesTest, ARearguardFarFromTheBackLineSpreadsItAndItClosesAgainNearHim) {
    std::vector<MyPlayerBase*>& back = blue->m_dSoccerTeamData.m_pLinesPeople[1];
    ASSERT_EQ(back.size(), 4u);  // four at the back
    const float xs[] = {5.0f, -7.0f, 1.0f, -7.0f};
    for (size_t i = 0; i < back.size(); ++i) {
        Stand(*back[i]).xBaseStandPos = xs[i];
        Stand(*back[i]).xSrcBaseStandPos = 20.0f + static_cast<float>(i);
    }
    MyPlayerBase* carrier = back[2];
    MyPlayerBase* firstOfEquals = back[1];
    MyPlayerBase* secondOfEquals = back[3];
    MyPlayerBase* widest = back[0];
    blue->m_dSoccerTeamData.m_pControllingPlayer = carrier;
    SetLines(blue, {-40.0f, -30.0f, -20.0f, -10.0f, 0.0f});
    Place(*carrier, {1.0f, 0.0f, -23.9f});  // 16.1 m ahead of line 1
    blue->JudgeThePlayerShouldRunBack();
    EXPECT_TRUE(blue->m_dSoccerTeamData.m_dHasChangePlayerNum[1]);
    // Sorted by x base (-7, -7, 1, 5), the carrier keeps his; the others take -23.98562, 0, 23.98562.
    EXPECT_FLOAT_EQ(Stand(*firstOfEquals).xBaseStandPos, -23.98562f);
    EXPECT_FLOAT_EQ(Stand(*secondOfEquals).xBaseStandPos, 0.0f);
    EXPECT_FLOAT_EQ(Stand(*widest).xBaseStandPos, 23.98562f);
    EXPECT_FLOAT_EQ(Stand(*carrier).xBaseStandPos, 1.0f);

    Place(*carrier, {1.0f, 0.0f, -24.0f});  // 16 m: back within reach
    blue->JudgeThePlayerShouldRunBack();
    EXPECT_FALSE(blue->m_dSoccerTeamData.m_dHasChangePlayerNum[1]);
    for (MyPlayerBase* member : back) EXPECT_FLOAT_EQ(Stand(*member).xBaseStandPos, Stand(*member).xSrcBaseStandPos);

    // Other spreads: five on a line take all four values, a carrier off the line leaves the last
    // member his own, and lines outside 1 to 5 are nothing.
    back.push_back(&Of(blue, 5));
    Stand(*back.back()).xBaseStandPos = 30.0f;
    blue->ChangeLineNumber(1);
    EXPECT_FLOAT_EQ(Stand(*back.back()).xBaseStandPos, 23.98562f);
    blue->m_dSoccerTeamData.m_pControllingPlayer = &Of(blue, 9);
    blue->ChangeLineNumber(1);
    EXPECT_FLOAT_EQ(Stand(*back.back()).xBaseStandPos, 23.98562f);
    blue->ChangeLineNumber(0);
    blue->ChangeLineNumber(6);
    EXPECT_FALSE(blue->m_dSoccerTeamData.m_dHasChangePlayerNum[0]);
}

TEST_F(SoccerTeamLinesTest, TheOwnThirdStartsAtSixteenAndAHalfMetresFromTheMiddle) {
    EXPECT_TRUE(blue->InDefendArea(-16.5f));
    EXPECT_FALSE(blue->InDefendArea(-16.4f));
    EXPECT_TRUE(red->InDefendArea(16.5f));
    EXPECT_FALSE(red->InDefendArea(16.4f));
}

}  // namespace
