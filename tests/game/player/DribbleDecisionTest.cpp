#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/match/tables/GameRegion.h"
#include "game/player/DribbleDecisionTeam.h"
#include "tests/game/player/PlayerAgentFixture.h"

namespace {

using engine::Vector3;
using D = DribbleStates;

// The side's answers as each case wants them, with a count of what the decision asked.
class ScriptedTeam final : public DribbleDecisionTeam {
public:
    MyPlayerBase* BestReceiver(BallArea band, MyPlayerBase&) override {
        askedBands.push_back(band);
        return receiver;
    }
    bool CanShoot(MyPlayerBase&) override {
        ++shotTests;
        return canShoot;
    }
    bool CurrentPathNode(Vector3& at) override {
        if (node) at = *node;
        return node.has_value();
    }

    MyPlayerBase* receiver = nullptr;
    bool canShoot = false;
    std::optional<Vector3> node;
    std::vector<BallArea> askedBands;
    int shotTests = 0;
};

// The blue carrier (left half, attacking +z, facing +z) with the ball at his feet.
class DribbleDecisionTest : public PlayerAgentTest {
protected:
    MyPlayerBase& Carrier() const { return BlueMember(9); }
    MyPlayerBase& Mate() const { return BlueMember(10); }
    MyPlayerBase& Opponent() const { return RedMember(5); }

    void CarrierAt(const Vector3& at) const {
        Place(Carrier(), at);
        BallAt({at.x, 0.1f, at.z});
    }
    DribbleStates Decide(int difficulty = 1) { return Carrier().GetPlayerDribbleState(team, difficulty); }
    MyPlayerBase* ChosenReceiver() const { return Carrier().m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver; }

    ScriptedTeam team;
};

TEST_F(DribbleDecisionTest, InHisOwnPenaltyBandTheCarrierPassesWhenHeCanElseRunsQuickly) {
    CarrierAt({0.0f, 0.0f, -40.0f});
    team.receiver = &Mate();
    ScriptDraws({});
    EXPECT_EQ(Decide(), D::Pass);
    EXPECT_EQ(ChosenReceiver(), &Mate());
    EXPECT_EQ(team.askedBands, std::vector<BallArea>{BallArea::WeRestrictedArea});

    team.receiver = nullptr;
    EXPECT_EQ(Decide(), D::DribbleQuick);
    EXPECT_EQ(DrawsTaken(), 0);
}

TEST_F(DribbleDecisionTest, AThreatenedCarrierPassesOrRunsQuicklyWithoutADraw) {
    for (const float z : {-20.0f, 0.0f, 40.0f}) {  // back court, midfield, the opponents' penalty band
        CarrierAt({0.0f, 0.0f, z});
        Place(Opponent(), {0.0f, 0.0f, z + 2.0f});
        team.receiver = &Mate();
        ScriptDraws({});
        EXPECT_EQ(Decide(), D::Pass) << "z " << z;
        team.receiver = nullptr;
        EXPECT_EQ(Decide(), D::DribbleQuick) << "z " << z;
        // In the penalty band the shot draw comes first, since the carrier may shoot from there.
        EXPECT_EQ(DrawsTaken(), z < 40.0f ? 0 : 2) << "z " << z;
    }
}

TEST_F(DribbleDecisionTest, ThePressingDrawComesBeforeThePathDrawInTheBackCourt) {
    CarrierAt({0.0f, 0.0f, -20.0f});
    // Behind him, within the normal pressing distance of 2.5 m, so pressing but not threatening.
    Place(Opponent(), {0.0f, 0.0f, -22.0f});
    team.receiver = &Mate();
    team.node = Vector3{0.0f, 0.0f, -10.0f};  // ahead
    struct Row {
        std::vector<float> draws;
        DribbleStates next;
        int drawsTaken;
    };
    for (const Row& row : {
             Row{{0.1f}, D::Pass, 1},                // pressed into a pass
             Row{{0.5f, 0.9f}, D::DribbleQuick, 2},  // not pressed; the path ahead and 0.9 >= 0.7
             Row{{0.9f, 0.5f}, D::Pass, 2},          // not pressed; 0.5 < 0.7 passes
         }) {
        ScriptDraws(row.draws);
        EXPECT_EQ(Decide(), row.next) << row.draws.front();
        EXPECT_EQ(DrawsTaken(), row.drawsTaken) << row.draws.front();
    }

    // A node behind him passes without the path draw; with nobody pressing there is no draw at all.
    Place(Opponent(), {0.0f, 0.0f, -30.0f});
    team.node = Vector3{0.0f, 0.0f, -25.0f};
    ScriptDraws({});
    EXPECT_EQ(Decide(), D::Pass);
    EXPECT_EQ(DrawsTaken(), 0);
}

TEST_F(DribbleDecisionTest, WithoutADifficultyOfTheTableAnOpponentPressesOnlyWithinOneMetre) {
    CarrierAt({0.0f, 0.0f, -20.0f});
    team.receiver = &Mate();
    for (const auto& [behind, drawsTaken] : {std::pair{1.2f, 0}, std::pair{0.9f, 1}}) {
        Place(Opponent(), {0.0f, 0.0f, -20.0f - behind});
        ScriptDraws({0.9f});
        EXPECT_EQ(Decide(7), D::Pass);  // no path node: the back court passes to the receiver
        EXPECT_EQ(DrawsTaken(), drawsTaken) << "opponent " << behind << " m behind";
    }
}

TEST_F(DribbleDecisionTest, APassIsAnsweredOnlyWithACurrentTeamMateToReceiveIt) {
    // In the midfield band without a route or a receiver, a carrier short of the halfway line has
    // the centre spot ahead: 70 % run quickly, the rest would pass to nobody and dribble instead.
    CarrierAt({0.0f, 0.0f, -2.0f});
    ScriptDraws({0.5f, 0.1f});
    EXPECT_EQ(Decide(), D::DribbleQuick);
    EXPECT_EQ(Decide(), D::Dribble);
    EXPECT_EQ(ChosenReceiver(), nullptr);
    // Beyond it the spot is behind him: no draw, and still no pass to nobody.
    CarrierAt({0.0f, 0.0f, 2.0f});
    ScriptDraws({});
    EXPECT_EQ(Decide(), D::Dribble);
    EXPECT_EQ(DrawsTaken(), 0);

    // Close to the goal line and wide of the mouth he passes at once to the receiver he last
    // chose, but only while that one still plays for the side.
    CarrierAt({8.0f, 0.0f, GameRegion::pitchRightTop.z - 1.0f});
    team.canShoot = true;
    Carrier().m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = &Mate();
    EXPECT_EQ(Decide(), D::Pass);
    EXPECT_EQ(team.shotTests, 0);
    Blue().GetMembers().pop_back();  // the receiver has been sent off
    EXPECT_EQ(Decide(), D::Dribble);
    EXPECT_EQ(ChosenReceiver(), nullptr);
    Carrier().m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = &RedMember(3);
    EXPECT_EQ(Decide(), D::Dribble);
    EXPECT_EQ(DrawsTaken(), 0);
}

TEST_F(DribbleDecisionTest, InTheOpponentsPenaltyBandTheCarrierShootsWhereHeCan) {
    struct Row {
        float depth, across;
        std::vector<float> draws;
        bool canShoot;
        DribbleStates next;
        int shotTests, drawsTaken;
    };
    for (const Row& row : {
             Row{1.0f, 5.0f, {}, true, D::Shoot, 1, 0},
             Row{5.0f, 10.0f, {}, true, D::Shoot, 1, 0},
             Row{5.0f, 14.5f, {}, true, D::Pass, 0, 0},
             Row{10.0f, 12.0f, {}, true, D::Shoot, 1, 0},
             // Wider than 13 m: the precise shooter's draw decides.
             Row{10.0f, 16.0f, {0.1f}, true, D::Shoot, 1, 1},
             Row{10.0f, 16.0f, {0.9f}, true, D::Dribble, 0, 1},
             Row{10.0f, 12.0f, {0.1f}, false, D::Dribble, 2, 1},
         }) {
        team = ScriptedTeam{};
        team.receiver = &Mate();
        team.canShoot = row.canShoot;
        team.node = Vector3{0.0f, 0.0f, 52.0f};  // ahead: keep to the route
        Carrier().m_dMyPlayerBaseData.m_pPlayerCapacity.ShootPrecise = 0.5f;
        Carrier().m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = &Mate();
        CarrierAt({row.across, 0.0f, GameRegion::pitchRightTop.z - row.depth});
        ScriptDraws(row.draws);
        EXPECT_EQ(Decide(), row.next) << "depth " << row.depth << ", across " << row.across;
        EXPECT_EQ(team.shotTests, row.shotTests) << "depth " << row.depth << ", across " << row.across;
        EXPECT_EQ(DrawsTaken(), row.drawsTaken) << "depth " << row.depth << ", across " << row.across;
    }
}

TEST_F(DribbleDecisionTest, InTheFrontCourtTheCarrierWeighsTheReceiversShotAgainstHisOwn) {
    const Vector3 shootingSpot{0.0f, 0.0f, 30.0f};  // 22.6 m from goal: a shot may be tried
    struct Row {
        Vector3 carrier;
        std::optional<Vector3> mate;
        std::optional<Vector3> threat;
        bool canShoot;
        DribbleStates next;
    };
    for (const Row& row : {
             Row{shootingSpot, Vector3{0.0f, 0.0f, 45.0f}, std::nullopt, false, D::Pass},  // mate must shoot
             Row{shootingSpot, Vector3{-5.0f, 0.0f, 32.0f}, std::nullopt, false, D::Dribble},
             // The threat between the carrier and the goal, the mate beyond it: pass.
             Row{shootingSpot, Vector3{-5.0f, 0.0f, 33.0f}, Vector3{0.0f, 0.0f, 32.0f}, false, D::Pass},
             Row{shootingSpot, std::nullopt, std::nullopt, true, D::DribbleQuick},
             Row{shootingSpot, std::nullopt, Vector3{0.0f, 0.0f, 32.0f}, true, D::Shoot},
             // Out of shooting range and threatened: a mate more than 5 m behind is not worth it.
             Row{{0.0f, 0.0f, 20.0f}, Vector3{0.0f, 0.0f, 14.0f}, Vector3{0.0f, 0.0f, 22.0f}, false, D::DribbleQuick},
             Row{{0.0f, 0.0f, 20.0f}, Vector3{10.0f, 0.0f, 16.0f}, Vector3{0.0f, 0.0f, 22.0f}, false, D::Pass},
             Row{{0.0f, 0.0f, 20.0f}, std::nullopt, Vector3{0.0f, 0.0f, 22.0f}, false, D::Dribble},
         }) {
        team = ScriptedTeam{};
        team.canShoot = row.canShoot;
        team.receiver = row.mate ? &Mate() : nullptr;
        if (row.mate) Place(Mate(), *row.mate);
        Place(Opponent(), row.threat.value_or(Vector3{200.0f, 0.0f, 0.0f}));
        CarrierAt(row.carrier);
        ScriptDraws({});
        EXPECT_EQ(Decide(0), row.next) << "carrier z " << row.carrier.z << ", mate " << row.mate.has_value()
                                       << ", threat " << row.threat.has_value();
        EXPECT_EQ(DrawsTaken(), 0);
    }
}

}  // namespace
