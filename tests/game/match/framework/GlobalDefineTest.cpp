#include <gtest/gtest.h>

#include "game/match/framework/GlobalDefine.h"

namespace {

TEST(GlobalDefineTest, StickRadiusAndItsSquareMoveTogether) {
    EXPECT_FLOAT_EQ(GlobalDefine::rockButtonRadioWidthSqr, 0.0036f);
    GlobalDefine::SetRockButtonRadioWidth(0.1f);
    EXPECT_EQ(GlobalDefine::rockButtonRadioWidth, 0.1f);
    EXPECT_EQ(GlobalDefine::rockButtonRadioWidthSqr, 0.1f * 0.1f);
    GlobalDefine::SetRockButtonRadioWidth(0.06f);
}

}  // namespace
