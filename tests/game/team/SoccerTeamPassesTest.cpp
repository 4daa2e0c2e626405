// The side's pass decisions: the user's receivers, the computer's band receivers and fallback, the
// pass itself, the pass velocities, and the supporting attacker.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/roles/backline/BacklineRoles.h"
#include "game/roles/forward/ForwardRoles.h"
#include "game/roles/midfield/MidfieldRoles.h"
#include "tests/game/team/TeamFixture.h"

namespace {

using engine::Vector3;

// Scene reduces a side to one passer and a few placed candidates, so the choice of receiver
// follows from geometry alone. The tests then compare the pointer a rule returns with the list
// Scene gives back. Tests that need the keeper place him themselves through slot 0.
class SoccerTeamPassesTest : public TeamTest {
protected:
    // Keeps the passer and the candidates of the side, placed, the passer facing `heading`.
    std::vector<MyPlayerBase*> Scene(SoccerTeam* side, const Vector3& passerAt, float heading,
                                     const std::vector<Vector3>& candidates) {
        // The passer is slot 1 and the candidates take slots 2 and up, so kept[0] is the passer
        // and kept[i + 1] is candidates[i]. Slot 0, the keeper, is never among them.
        MyPlayerBase& passer = Of(side, 1);
        std::vector<MyPlayerBase*> kept{&passer};
        for (size_t i = 0; i < candidates.size(); ++i) kept.push_back(&Of(side, static_cast<int>(i) + 2));
        // The whole side is parked at z = 500 first, so a member who stays but is not placed
        // stands far from the scene. It must come before the single placements, which it would
        // otherwise overwrite.
        PlaceAll(side, {0.0f, 0.0f, 500.0f});
        KeepOnly(side, kept);
        Place(passer, passerAt);
        passer.Body()->SetRotation(heading);
        for (size_t i = 0; i < candidates.size(); ++i) Place(*kept[i + 1], candidates[i]);
        return kept;
    }
};

// Band receivers: the candidates (listed in member order) and the one chosen.
struct BandCase {
    const char* name;
    Vector3 passer;
    float heading;
    std::vector<Vector3> candidates;
    int chosen;  // index into candidates
    bool redSide = false;
};

using BandRule = MyPlayerBase* (SoccerTeam::*)(const MyPlayerBase*) const;

// Each row sets two candidates against each other, so a failure points at one preference. The edge
// rows use neighbouring values: from the backcourt a mate at z 12.2 is taken before one at 12.3.
// The flank row keeps both mates 15 m behind the passer's z and differs only in x. The red row
// turns the blue picture round: passer at 25 facing -z, and -5 chosen before -20.
TEST_F(SoccerTeamPassesTest, EachBandChoosesItsReceiverByZoneDirectionAndDistance) {
    struct Rule {
        const char* name;
        BandRule rule;
        std::vector<BandCase> cases;
    };
    // The blue side attacks +z, the red side -z. Heading 0 is +z, 180 is -z.
    const Rule rules[] = {
        {"own penalty area",
         &SoccerTeam::WeRestrictedAreaGetBestReceiver,
         {{"the backcourt before the strip", {0, 0, -45}, 0, {{0, 0, -5}, {0, 0, -20}}, 1},
          {"the strip's edge -12.2 is in neither", {0, 0, -45}, 0, {{0, 0, -12.2f}, {0, 0, -11}}, 1},
          {"ahead before behind", {0, 0, -45}, 0, {{-10, 0, -48}, {10, 0, -42}}, 1},
          {"the first of equals", {0, 0, -45}, 0, {{-10, 0, -42}, {10, 0, -42}}, 0}}},
        {"own backcourt",
         &SoccerTeam::BackcourtAreaGetBestReceiver,
         {{"the strip before the backcourt", {0, 0, -25}, 0, {{0, 0, 20}, {0, 0, 5}}, 1},
          {"12.2 is still the strip", {0, 0, -25}, 0, {{0, 0, 12.3f}, {0, 0, 12.2f}}, 1},
          {"the flank", {0, 0, -25}, 0, {{0, 0, -40}, {34.06583f, 0, -40}}, 1},
          {"mirrored for the red side", {0, 0, 25}, 180, {{0, 0, -20}, {0, 0, -5}}, 1, true}}},
        {"midfield",
         &SoccerTeam::MidfielderAreaGetBestReceiver,
         {{"deep in the strip beats the backcourt beyond", {0, 0, -5}, 0, {{0, 0, 20}, {0, 0, 10}}, 1},
          {"level counts as ahead", {0, 0, -5}, 0, {{0, 0, -5.5f}, {10, 0, -5}}, 1}}},
        {"opponents' half",
         &SoccerTeam::FrontcourtAreaGetBestReceiver,
         {{"the must-shoot zone", {0, 0, 20}, 0, {{18, 0, 33}, {0, 0, 45}}, 1},
          {"a little behind beats far behind", {0, 0, 20}, 0, {{0, 0, 5}, {0, 0, 15}}, 1}}},
        {"opponents' penalty area",
         &SoccerTeam::OppsRestrictedAreaGetBestReceiver,
         {{"the must-shoot zone", {0, 0, 40}, 0, {{15, 0, 25}, {0, 0, 48}}, 1}}},
    };
    for (const Rule& rule : rules) {
        for (const BandCase& c : rule.cases) {
            // A fresh match for every row, since Scene takes players out of the side.
            Load();
            // The side is read after Load, so it belongs to the match just loaded.
            SoccerTeam* side = c.redSide ? red : blue;
            const std::vector<MyPlayerBase*> kept = Scene(side, c.passer, c.heading, c.candidates);
            EXPECT_EQ((side->*rule.rule)(kept[0]), kept[static_cast<size_t>(c.chosen) + 1]) << rule.name << ": " << c.name;
        }
    }
}

// The keeper stands at z = 10 with the passer at -5, the very spot the midfield rule prefers in
// the table above. A null result therefore comes from who he is and not from where he stands.
TEST_F(SoccerTeamPassesTest, ABandReceiverIsNeverThePasserOrTheKeeper) {
    const std::vector<MyPlayerBase*> kept = Scene(blue, {0, 0, -5}, 0, {});
    Place(Of(blue, 0), {0, 0, 10});
    for (BandRule rule : {&SoccerTeam::WeRestrictedAreaGetBestReceiver, &SoccerTeam::BackcourtAreaGetBestReceiver,
                          &SoccerTeam::MidfielderAreaGetBestReceiver, &SoccerTeam::FrontcourtAreaGetBestReceiver,
                          &SoccerTeam::OppsRestrictedAreaGetBestReceiver}) {
        // With no mate left the rule must answer null, not the passer himself, so a caller has to
        // be ready for null.
        EXPECT_EQ((blue->*rule)(kept[0]), nullptr);
    }
    // The fallback takes the keeper.
    EXPECT_EQ(blue->GetPassPlayer(kept[0]), &Of(blue, 0));
}

// The three mates separate the two measures. The first is at 15 m but 90 degrees off, the second
// straight ahead but at 30 m, and only the third has both right. He is last in the list, so
// winning by order is ruled out. The keeper is sent 50 m behind because this rule does consider
// him.
TEST_F(SoccerTeamPassesTest, TheFallbackFavoursAMateStraightAheadAtFifteenMetres) {
    const std::vector<MyPlayerBase*> kept = Scene(blue, {0, 0, 0}, 0, {{15, 0, 0}, {0, 0, 30}, {0, 0, 15}});
    Place(Of(blue, 0), {0, 0, -50});
    EXPECT_EQ(blue->GetPassPlayer(kept[0]), kept[3]);
}

TEST_F(SoccerTeamPassesTest, TheUsersPassMatchesTheBarToTheDistanceInTheConeAndNeverToAPerpendicularMate) {
    // Passing along +x from midfield: near and far in the cone, one across the heading, one behind.
    const std::vector<MyPlayerBase*> kept =
        Scene(blue, {0, 0, 0}, 90, {{5, 0, 0}, {30, 0, 2}, {0, 0, 10}, {-5, 0, 0}, {20, 0, 20}});
    // The side's record is made to agree with the passer handed to the calls below.
    blue->m_dSoccerTeamData.m_pControllingPlayer = kept[0];
    const Vector3 heading{1, 0, 0};
    // A full bar takes the mate at (30, 2), about 4 degrees off the heading, and an empty bar the
    // one 5 m away. The mate at (20, 20) is 45 degrees off and so outside the cone.
    EXPECT_EQ(blue->GetReceiverWhenControlling(1.0f, kept[0], heading), kept[2]);
    EXPECT_EQ(blue->GetReceiverWhenControlling(0.0f, kept[0], heading), kept[1]);

    // Level with the opponents' penalty area, wide of it, the cone widens to 90 degrees, but a
    // mate exactly across the heading is still not in front.
    Place(*kept[0], {25, 0, 40});
    // His offset is (0, -10), so its dot product with the heading (-1, 0) is exactly 0.
    Place(*kept[1], {25, 0, 30});      // across the heading
    // His offset is (-5, -7), and atan(7 / 5) gives the 54 degrees: too wide for the usual cone,
    // inside the widened one.
    Place(*kept[2], {20, 0, 33});      // 54 degrees off
    for (int i = 3; i <= 5; ++i) Place(*kept[static_cast<size_t>(i)], {30, 0, 40});  // behind
    Place(Of(blue, 0), {30, 0, 40});  // the keeper is a candidate too
    const Vector3 towardCentre{-1, 0, 0};
    EXPECT_EQ(blue->GetReceiverWhenControlling(0.5f, kept[0], towardCentre), kept[2]);
    // His offset becomes (5, -7), which puts him behind the passer. Only the mate exactly across
    // the heading is left as a possible answer, so null shows that a dot product of 0 does not
    // count as in front.
    Place(*kept[2], {30, 0, 33});
    EXPECT_EQ(blue->GetReceiverWhenControlling(0.5f, kept[0], towardCentre), nullptr);
    // Outside that zone the cone stays 30 degrees.
    Place(*kept[0], {25, 0, 20});
    // The same offset of (-5, -7) as before, so only the passer's zone has changed between the
    // call that found this mate and the one that must not.
    Place(*kept[2], {20, 0, 13});
    EXPECT_EQ(blue->GetReceiverWhenControlling(0.5f, kept[0], towardCentre), nullptr);
}

TEST_F(SoccerTeamPassesTest, ABallIntoSpaceGoesToTheMateAlongItsPathNearWhereItStops) {
    // Measured from the aim at z = 9.4, the mate at (5, 10) is about 5 m away, the one at z = 30
    // over 20 m, and the one at z = -10 lies straight behind the ball.
    const std::vector<MyPlayerBase*> kept = Scene(blue, {0, 0, -1}, 0, {{0, 0, -10}, {5, 0, 10}, {0, 0, 30}});
    HoldBallAt(*pitch, {0.0f, 0.1f, 0.0f});
    // Set after the ball has been placed, so that placing it cannot undo the roll.
    pitch->Ball()->SetVelocity({0.0f, 0.0f, 10.0f});  // it stops 12.5 m on, aimed at 9.4 m
    EXPECT_EQ(blue->GetReceiverWhenWithoutReceiver(kept[0]), kept[2]);
    // Everyone more than 20 m from the aim and straight behind the ball scores nothing.
    for (size_t i = 1; i < kept.size(); ++i) Place(*kept[i], {0, 0, -20});
    Place(Of(blue, 0), {0, 0, 40});  // the keeper is never a candidate
    EXPECT_EQ(blue->GetReceiverWhenWithoutReceiver(kept[0]), nullptr);
}

TEST_F(SoccerTeamPassesTest, APassMakesTheReceiverTheControllerAndTellsBothFromThemselves) {
    MyPlayerBase& passer = Of(red, 2);
    MyPlayerBase& receiver = Of(red, 7);
    // The recorders are typed by role class, so the test relies on red's line-up having a centre
    // back in slot 2 and a midfielder in slot 7.
    RecordingState<CenterBack> passerLog;
    RecordingState<Midfielder> receiverLog;
    Listen(passer, passerLog);
    Listen(receiver, receiverLog);
    red->HasPass(&passer, &receiver);
    EXPECT_EQ(red->GetControllingPlayer(), &receiver);
    // Comparing the whole list also proves that he got nothing else, such as a second telegram.
    EXPECT_EQ(passerLog.received, std::vector<MessageType>{MessageType::Msg_Attacking});
    EXPECT_EQ(passerLog.senders, std::vector<int>{passer.ID()});
    EXPECT_EQ(receiverLog.received, std::vector<MessageType>{MessageType::Msg_ReceiveBall});
    EXPECT_EQ(receiverLog.senders, std::vector<int>{receiver.ID()});
}

TEST_F(SoccerTeamPassesTest, APassToAKeeperIsAimedAtHimWithoutAScatterDraw) {
    MyPlayerBase& passer = Of(red, 5);
    Place(passer, {0, 0, 20});
    Place(Of(red, 0), {10, 0, 45});
    // The mate shares the keeper's spot, so direction and distance are equal and only the
    // receiver's role can make the two passes differ.
    Place(Of(red, 6), {10, 0, 45});
    HoldBallAt(*pitch, {0.0f, 0.1f, 20.0f});
    passer.m_dMyPlayerBaseData.m_pPlayerCapacity.PassPrecise = 0.0f;
    // The length grows by one when a scatter is drawn, as the pass to the mate shows below, so it
    // serves as a count of draws.
    int before = MatchState::Current().range.randomFloat.Length();
    const Vector3 toKeeper = SoccerTeam::GetSpeedPassToReceiver(&passer, &Of(red, 0));
    EXPECT_EQ(MatchState::Current().range.randomFloat.Length(), before);
    // From (0, 20) to (10, 45) the offset is (10, 25), which gives an x of about 0.371 after
    // normalizing.
    const Vector3 straight = Vector3{10, 0, 25}.Normalized();
    EXPECT_NEAR(toKeeper.Flat().Normalized().x, straight.x, 1e-5f);
    const float speed = PlayerCapacitySteeringClass::GetPassXZSpeed(passer.Capacity().PassPower, passer.Pos(),
                                                                    Of(red, 0).Pos());
    EXPECT_NEAR(toKeeper.Flat().Magnitude(), speed, 1e-3f);
    // The lift is only held between 0 and the full upward speed for this pass, while the ground
    // speed is checked exactly.
    EXPECT_GE(toKeeper.y, 0.0f);
    EXPECT_LE(toKeeper.y, SoccerBall::GetHitBallYSpeed(speed));

    // Counted afresh, so that only the draw of the next call is measured.
    before = MatchState::Current().range.randomFloat.Length();
    const Vector3 toMate = SoccerTeam::GetSpeedPassToReceiver(passer.Body(), Of(red, 6).Body());
    EXPECT_EQ(MatchState::Current().range.randomFloat.Length(), before + 1);
    // The margin is ten times the tolerance of the keeper's check, so the two results cannot both
    // pass as straight.
    EXPECT_GT(std::fabs(toMate.Flat().Normalized().x - straight.x), 1e-4f);
}

TEST_F(SoccerTeamPassesTest, APassIntoSpaceRunsFromThreeTenthsToEightTenthsOfTheStrongestAndAtLeastFiveMetresASecond) {
    MyPlayerBase& passer = Of(blue, 5);
    struct Case {
        float passPower;
        float bar;
        // The expected ground speed is (0.3 + 0.5 bar) times the strongest pass. For p = 1 and a
        // half bar that is 0.55 * 30.6 = 16.83. For p = 0 and an empty bar it is 0.3 * 13.6 =
        // 4.08, which the lower limit raises to 5.
        float speed;
    };
    // The strongest pass is (0.5 p + 0.4) 34 m/s: 30.6 for p = 1 and 13.6 for p = 0.
    for (const Case c : {Case{1.0f, 0.0f, 9.18f}, Case{1.0f, 1.0f, 24.48f}, Case{1.0f, 0.5f, 16.83f},
                         Case{0.0f, 0.0f, 5.0f}, Case{0.0f, 1.0f, 10.88f}}) {
        passer.m_dMyPlayerBaseData.m_pPlayerCapacity.PassPower = c.passPower;
        // The direction has length 3, so a z of exactly -speed shows that it is normalized before
        // the speed is applied.
        const Vector3 velocity = SoccerTeam::GetSpeedPassToNobody(&passer, c.bar, {0.0f, 0.0f, -3.0f});
        EXPECT_NEAR(velocity.Flat().Magnitude(), c.speed, 1e-3f) << c.passPower << " " << c.bar;
        EXPECT_NEAR(velocity.z, -c.speed, 1e-3f);
        // The lift follows from the final speed, so the weakest case takes it from the raised 5
        // m/s and not from 4.08.
        EXPECT_FLOAT_EQ(velocity.y, 0.5f * SoccerBall::GetHitBallYSpeed(c.speed));
    }
}

TEST_F(SoccerTeamPassesTest, AnyForwardSupportsBeforeEveryMidfielderAndTheNearestToTheIdealPointAmongThem) {
    // Red attacks -z: the ideal point is 12 m toward -z and 8 m to either side of the carrier.
    MyPlayerBase& carrier = Of(red, 7);     // midfielder
    MyPlayerBase& midfielder = Of(red, 6);  // ideally placed
    MyPlayerBase& farForward = Of(red, 9);
    MyPlayerBase& nearForward = Of(red, 10);
    // Parked at (0, 45), the rest of the side is 57.6 m from the nearer ideal point. That is a
    // little more than the 56.5 m of farForward, so no parked forward can win.
    PlaceAll(red, {0.0f, 0.0f, 45.0f});
    Place(carrier, {0, 0, 0});
    // He stands exactly on an ideal point, at distance 0, and must still lose to a forward more
    // than 50 m away.
    Place(midfielder, {8, 0, -12});
    Place(farForward, {-30, 0, 40});
    EXPECT_EQ(red->GetBestSupportingAttacker(), nullptr);  // nobody controls
    red->m_dSoccerTeamData.m_pControllingPlayer = &carrier;
    // At 60.2 m from the ideal point he is just behind farForward.
    Place(nearForward, {-30, 0, 44});
    EXPECT_EQ(red->GetBestSupportingAttacker(), &farForward);
    // Now 2 m from the ideal point on the other side, which also shows that both sides of the
    // carrier count.
    Place(nearForward, {-8, 0, -14});
    EXPECT_EQ(red->GetBestSupportingAttacker(), &nearForward);
}

// Blue's supporter telegrams when the user plays blue, and red's when the computer does.
TEST_F(SoccerTeamPassesTest, ANewSupporterIsToldAndTheOldOneGoesBackUnlessHeCarriesTheBall) {
    // Set before Load, so the match is loaded with blue in the user's hands. The table below takes
    // its side pointers after that.
    SoccerPitch::ComputerDrivesBothSides = false;
    Load();
    struct Case {
        const char* name;
        SoccerTeam* side;
        bool oldCarries;
        // The exact list the old supporter must hear; empty means that he is told nothing.
        std::vector<MessageType> toOld;
    };
    const Case cases[] = {
        {"computer side, old supporter off the ball", red, false, {MessageType::Msg_ReturnCommonState}},
        {"computer side, old supporter carrying", red, true, {}},
        {"user side, old supporter off the ball", blue, false, {MessageType::Msg_ReturnCommonState}},
        {"user side, old supporter carrying", blue, true, {MessageType::Msg_BeControlled}},
    };
    for (const Case& c : cases) {
        // A recorder's type must match the role of the player it listens to, so both pairs are
        // declared and each case uses one. They are new for each case and start with empty lists.
        RecordingState<CenterBack> redOld;
        RecordingState<Midfielder> redNew;
        RecordingState<CenterForward> blueOld;
        RecordingState<Midfielder> blueNew;
        const bool isRed = c.side == red;
        MyPlayerBase& oldOne = isRed ? Of(red, 2) : Of(blue, 9);
        MyPlayerBase& newOne = isRed ? Of(red, 7) : Of(blue, 6);
        if (isRed) {
            Listen(oldOne, redOld);
            Listen(newOne, redNew);
        } else {
            Listen(oldOne, blueOld);
            Listen(newOne, blueNew);
        }
        // Written straight into the record, so no telegram about the old supporter goes out before
        // the call under test.
        c.side->m_dSoccerTeamData.m_pSupportingPlayer = &oldOne;
        // Carrying the ball is expressed as being the controlling player.
        c.side->m_dSoccerTeamData.m_pControllingPlayer = c.oldCarries ? &oldOne : nullptr;
        c.side->SetSupportingPlayer(&newOne);
        EXPECT_EQ(c.side->GetSupportingPlayer(), &newOne) << c.name;
        EXPECT_EQ(isRed ? redOld.received : blueOld.received, c.toOld) << c.name;
        EXPECT_EQ(isRed ? redNew.received : blueNew.received, std::vector<MessageType>{MessageType::Msg_SupportAttack})
            << c.name;
        // None clears the supporter and still tells the old one.
        c.side->m_dSoccerTeamData.m_pControllingPlayer = nullptr;
        // The supporter just appointed is now the old one. With no controller he is off the ball,
        // so both kinds of side send him back.
        c.side->SetSupportingPlayer(nullptr);
        EXPECT_EQ(c.side->GetSupportingPlayer(), nullptr);
        // Only the last entry is compared, because his list already holds the telegram of his
        // appointment.
        EXPECT_EQ((isRed ? redNew.received : blueNew.received).back(), MessageType::Msg_ReturnCommonState) << c.name;
    }
}

}  // namespace
