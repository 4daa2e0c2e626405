/*
 * Checks how raw 32-bit values map onto ranges, and that a stream depends only on its seed. Float
 * ranges include both ends, while integer ranges leave out the upper one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

TEST(RandomTest, FloatMappingReachesBothEndsExactly) {
    // The last pair runs downwards: 0 still gives the first bound and the largest raw value the
    // second. Equality is exact, so rounding may not miss an end.
    const float bounds[][2] = {{0.0f, 1.0f}, {0.1f, 0.7f}, {-3.3f, 12.9f}, {5.0f, -2.0f}};
    for (const auto& b : bounds) {
        EXPECT_EQ(Random::MapToFloat(0u, b[0], b[1]), b[0]);
        EXPECT_EQ(Random::MapToFloat(UINT32_MAX, b[0], b[1]), b[1]);
    }
}

TEST(RandomTest, IntMappingNeverReachesTheUpperBound) {
    EXPECT_EQ(Random::MapToInt(0u, 3, 7), 3);
    EXPECT_EQ(Random::MapToInt(UINT32_MAX, 3, 7), 6);
    EXPECT_EQ(Random::MapToInt(UINT32_MAX, -5, -4), -5);
    // An empty range gives its lower bound, whatever the raw value.
    EXPECT_EQ(Random::MapToInt(12345u, 4, 4), 4);
    Random r(99);
    for (int i = 0; i < 10000; ++i) {
        const int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
    }
}

TEST(RandomTest, SameSeedSameStreamAndNearbySeedsDiffer) {
    Random a(7), b(7), c(8);
    std::vector<uint32_t> sa, sb, sc;
    for (int i = 0; i < 16; ++i) {
        sa.push_back(a.NextRaw());
        sb.push_back(b.NextRaw());
        sc.push_back(c.NextRaw());
    }
    EXPECT_EQ(sa, sb);
    int same = 0;
    for (int i = 0; i < 16; ++i) same += sa[i] == sc[i];
    // Seeds 7 and 8 must not agree at any of the 16 positions.
    EXPECT_EQ(same, 0);
}
