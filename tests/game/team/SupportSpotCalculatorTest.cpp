// Scoring the support spots: ties, the offside penalty, the depth bonus, no carrier, and the
// snapshot's own best spot.
#include "game/team/SupportSpotCalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/team/SoccerTeamData.h"
#include "tests/game/team/TeamFixture.h"

namespace {

using engine::Vector3;

// The blue side attacks +z and scores the spots of the right half.
class SupportSpotCalculatorTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        calculator = blue->m_dSoccerTeamData.m_pSupportSpotCalc.get();
        carrier = &Of(blue, 6);
        supporter = &Of(blue, 9);
    }
    // Every opponent wide of the pitch at that z: none blocks a pass, and the offside line is z
    // (or the carrier, beyond it).
    void OpponentsAt(float z) { PlaceAll(red, {60.0f, 0.0f, z}); }
    std::vector<float> Scores() const {
        std::vector<float> scores;
        for (const SupportSpot& spot : calculator->Spots()) scores.push_back(spot.m_dScore);
        return scores;
    }

    SupportSpotCalculator* calculator = nullptr;
    MyPlayerBase* carrier = nullptr;
    MyPlayerBase* supporter = nullptr;
};

TEST_F(SupportSpotCalculatorTest, OfEqualSpotsTheEarlierInTheListWins) {
    OpponentsAt(52.0f);
    Place(*carrier, {0.0f, 0.0f, 5.0f});
    Place(*supporter, {0.0f, 0.0f, 0.0f});  // level with him across: every spot has the flank bonus
    const Vector3 best = calculator->GetBestSupportingPosition(carrier, supporter);
    const std::vector<SupportSpot>& spots = calculator->Spots();
    const auto chosen = std::find_if(spots.begin(), spots.end(), [&](const SupportSpot& s) { return s.m_vPos == best; });
    ASSERT_NE(chosen, spots.end());
    // Across from the carrier at x = 0 each spot has its mirror; the list holds -x first.
    const auto mirror = std::find_if(spots.begin(), spots.end(), [&](const SupportSpot& s) {
        return s.m_vPos == Vector3{-best.x, 0.0f, best.z};
    });
    ASSERT_NE(mirror, spots.end());
    EXPECT_LT(best.x, 0.0f);
    EXPECT_EQ(chosen->m_dScore, mirror->m_dScore);
    EXPECT_LT(chosen, mirror);
    for (const SupportSpot& spot : spots) EXPECT_LE(spot.m_dScore, chosen->m_dScore);
    ASSERT_TRUE(calculator->BestSupportingSpot().has_value());
    EXPECT_EQ(calculator->BestSupportingSpot()->m_vPos, best);
}

TEST_F(SupportSpotCalculatorTest, BeyondTheOffsideLineASpotLosesThreeAndAThirdOfAPointPerMetre) {
    Place(*carrier, {-3.0f, 0.0f, -1.0f});  // in his own half: no depth bonus either way
    Place(*supporter, {5.0f, 0.0f, -5.0f});
    OpponentsAt(52.0f);
    calculator->GetBestSupportingPosition(carrier, supporter);
    const std::vector<float> onside = Scores();
    // The second-last opponent at 10 m: one at 30 m, the rest at 10 m.
    OpponentsAt(10.0f);
    Place(Of(red, 0), {60.0f, 0.0f, 30.0f});
    calculator->GetBestSupportingPosition(carrier, supporter);
    const std::vector<float> offside = Scores();
    const std::vector<SupportSpot>& spots = calculator->Spots();
    for (size_t i = 0; i < spots.size(); ++i) {
        const float z = spots[i].m_vPos.z;
        const float penalty = z > 10.0f ? (z - 10.0f) * 0.3f + 3.0f : 0.0f;
        EXPECT_NEAR(onside[i] - offside[i], penalty, 1e-4f) << "spot at z " << z;
    }
    // The carrier beyond the second-last opponent moves the line up to him.
    Place(*carrier, {-3.0f, 0.0f, 20.0f});
    calculator->GetBestSupportingPosition(carrier, supporter);
    const std::vector<float> withCarrierAhead = Scores();
    OpponentsAt(20.0f);
    Place(Of(red, 0), {60.0f, 0.0f, 30.0f});
    calculator->GetBestSupportingPosition(carrier, supporter);
    EXPECT_EQ(Scores(), withCarrierAhead);
}

TEST_F(SupportSpotCalculatorTest, OnlyACarrierInTheOpponentsHalfGivesTheDepthBonus) {
    OpponentsAt(52.0f);
    Place(*supporter, {5.0f, 0.0f, 0.0f});
    Place(*carrier, {0.0f, 0.0f, -0.5f});
    calculator->GetBestSupportingPosition(carrier, supporter);
    const std::vector<float> ownHalf = Scores();
    // Nothing but the depth rule can lift a spot above 0.1 + 2 + 4 + 4 + 2.
    for (const float score : ownHalf) EXPECT_LE(score, 12.1f + 1e-4f);
    Place(*carrier, {0.0f, 0.0f, 0.5f});
    calculator->GetBestSupportingPosition(carrier, supporter);
    // The spot at (-3.8, 38.4) is 0.91 m from the best depth: about 9.7 more, less the metre's
    // change of distance from the carrier.
    const std::vector<SupportSpot>& spots = calculator->Spots();
    const auto near = std::find_if(spots.begin(), spots.end(),
                                   [](const SupportSpot& s) { return s.m_vPos == Vector3{-3.8f, 0.0f, 38.4f}; });
    ASSERT_NE(near, spots.end());
    const float gain = near->m_dScore - ownHalf[static_cast<size_t>(near - spots.begin())];
    EXPECT_GT(gain, 9.4f);
    EXPECT_LT(gain, 9.8f);
}

TEST_F(SupportSpotCalculatorTest, WithoutACarrierNothingIsScoredAndTheLastBestOrTheSupporterIsTheAnswer) {
    Place(*supporter, {7.0f, 0.0f, 3.0f});
    EXPECT_EQ(calculator->GetBestSupportingPosition(nullptr, supporter), supporter->Pos());
    EXPECT_EQ(calculator->GetBestSupportingPosition(nullptr, nullptr), Vector3::zero());
    OpponentsAt(52.0f);
    Place(*carrier, {0.0f, 0.0f, 5.0f});
    const Vector3 best = calculator->GetBestSupportingPosition(carrier, supporter);
    const std::vector<float> scored = Scores();
    Place(*carrier, {20.0f, 0.0f, -30.0f});
    EXPECT_EQ(calculator->GetBestSupportingPosition(nullptr, supporter), best);
    EXPECT_EQ(Scores(), scored);
}

TEST_F(SupportSpotCalculatorTest, ASnapshotKeepsItsOwnBestSpotAndSharesTheList) {
    OpponentsAt(52.0f);
    Place(*carrier, {0.0f, 0.0f, 5.0f});
    const Vector3 best = calculator->GetBestSupportingPosition(carrier, supporter);
    const SoccerTeamData snapshot = blue->m_dSoccerTeamData.Snapshot();
    Place(*carrier, {25.0f, 0.0f, -40.0f});
    EXPECT_NE(calculator->GetBestSupportingPosition(carrier, supporter), best);
    const SupportSpotCalculator& copy = *snapshot.m_pSupportSpotCalc;
    ASSERT_TRUE(copy.BestSupportingSpot().has_value());
    EXPECT_EQ(copy.BestSupportingSpot()->m_vPos, best);
    EXPECT_EQ(&copy.Spots(), &calculator->Spots());
}

}  // namespace
