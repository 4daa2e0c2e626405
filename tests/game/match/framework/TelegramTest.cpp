/*
 * Pins down the defaults, the equality and the ordering of telegrams. Equality tolerates a small
 * difference in dispatch time, and the ordering is built to agree with it: two telegrams that
 * count as equal are neither before nor after each other.
 */
#include <gtest/gtest.h>

#include "game/match/framework/Telegram.h"

namespace {

TEST(TelegramTest, UnsetTelegram) {
    const Telegram t;
    EXPECT_EQ(t.sender, -1);
    EXPECT_EQ(t.receiver, -1);
    EXPECT_EQ(t.msg, MessageType::Null);
    EXPECT_EQ(t.dispatchTime, -1.0f);
    EXPECT_EQ(t.ExtraFloat(), nullptr);
}

TEST(TelegramTest, EqualWithinAQuarterSecondWhateverThePayload) {
    const Telegram base(1.0f, 3, 4, MessageType::Msg_Wait, 2.0f);
    struct Case {
        Telegram other;
        bool equal;
    };
    // The time window is open: 0.2 s apart is equal, exactly 0.25 s is not. The values 1.25 and
    // 0.75 are exact as floats, so rounding cannot blur that edge.
    const Case cases[] = {
        {Telegram(1.2f, 3, 4, MessageType::Msg_Wait), true},
        {Telegram(0.8f, 3, 4, MessageType::Msg_Wait, 9.0f), true},
        {Telegram(1.25f, 3, 4, MessageType::Msg_Wait), false},
        {Telegram(0.75f, 3, 4, MessageType::Msg_Wait), false},
        {Telegram(1.0f, 5, 4, MessageType::Msg_Wait), false},
        {Telegram(1.0f, 3, 5, MessageType::Msg_Wait), false},
        {Telegram(1.0f, 3, 4, MessageType::Msg_Dribble), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base == c.other, c.equal) << c.other.dispatchTime;
        EXPECT_EQ(base != c.other, !c.equal) << c.other.dispatchTime;
    }
}

TEST(TelegramTest, OrderedByDispatchTimeOnlyWhenNotEqual) {
    const Telegram early(1.0f, 3, 4, MessageType::Msg_Wait);
    const Telegram close(1.2f, 3, 4, MessageType::Msg_Wait);
    const Telegram late(1.5f, 3, 4, MessageType::Msg_Wait);
    EXPECT_TRUE(early < late);
    EXPECT_TRUE(late > early);
    // With 0.2 s between them the two are equal, so neither comparison holds although the times
    // differ.
    EXPECT_FALSE(early < close);
    EXPECT_FALSE(close > early);
}

}  // namespace
