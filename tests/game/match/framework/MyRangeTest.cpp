#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/MatchState.h"
#include "tests/game/match/pitch/FreshMatchState.h"

namespace {

class MyRangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetSource(std::make_unique<engine::CountingTickSource>(11));
    }
    void TearDown() override { engine::Clock::SetSource(nullptr); }

    FreshMatchState fresh;

    // What the replay machinery does: a snapshot keeps the list lengths, and a replay starts reading
    // from them.
    struct Snapshot {
        int floats = MatchState::Current().range.randomFloat.Length();
        int ints = MatchState::Current().range.randomInt.Length();
    };
    static void StartReplay(const Snapshot& snapshot) {
        MatchState::Current().range.randomFloatCurrentIndex = snapshot.floats;
        MatchState::Current().range.randomIntCurrentIndex = snapshot.ints;
        MatchState::Current().pitchReplay.isPlayingBack = true;
    }
};

// With no match built (the screens draw too) no draw is warned of as one outside a logic step.
TEST_F(MyRangeTest, DrawsStayInTheirInclusiveRangesAndAreRecorded) {
    engine::LogCapture log;
    EXPECT_EQ(MyRange::GetRandomInt(MyRange::TickSeed(), 3, 3), 3);
    EXPECT_EQ(MyRange::GetRandomInt(MyRange::TickSeed(), 3, 3), 3);
    EXPECT_EQ(MatchState::Current().range.randomInt.Held(), (std::vector<int>{3, 3}));

    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = MyRange::GetRandomInt(MyRange::TickSeed(), -1, 1);
        ASSERT_GE(v, -1);
        ASSERT_LE(v, 1);
        sawMin |= v == -1;
        sawMax |= v == 1;
        const float f = MyRange::GetRandomFloat(MyRange::TickSeed(), 2.0f, 2.5f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(MatchState::Current().range.randomFloat.Length(), 2000);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(MyRangeTest, ClockSeedsGiveFreshDrawsButAFixedIntSeedRepeats) {
    // The tick source advances on every call, so draws reseeded before each one still differ.
    const float first = MyRange::GetRandomFloat(MyRange::TickSeed(), 0.0f, 1.0f);
    EXPECT_NE(MyRange::GetRandomFloat(MyRange::TickSeed(), 0.0f, 1.0f), first);
    const int firstInt = MyRange::GetRandomInt(MyRange::TickSeed(), 0, 1'000'000);
    EXPECT_NE(MyRange::GetRandomInt(MyRange::TickSeed(), 0, 1'000'000), firstInt);

    // An int draw always reseeds, even with 0; a float draw with 0 keeps the sequence running.
    const int fixed = MyRange::GetRandomInt(0, 0, 1'000'000);
    EXPECT_EQ(MyRange::GetRandomInt(0, 0, 1'000'000), fixed);
    const float running = MyRange::GetRandomFloat(0, 0.0f, 1.0f);
    EXPECT_NE(MyRange::GetRandomFloat(0, 0.0f, 1.0f), running);
}

TEST_F(MyRangeTest, ReplayReturnsTheRecordedDrawsInOrderThenDrawsAfresh) {
    for (int i = 0; i < 10; ++i) MyRange::GetRandomFloat(MyRange::TickSeed(), 0.0f, 1.0f);
    MyRange::GetRandomInt(MyRange::TickSeed(), 0, 100);
    const Snapshot snapshot;
    std::vector<float> live;
    for (int i = 0; i < 3; ++i) live.push_back(MyRange::GetRandomFloat(MyRange::TickSeed(), 0.0f, 1.0f));
    const int liveInt = MyRange::GetRandomInt(MyRange::TickSeed(), 0, 100);

    StartReplay(snapshot);
    std::vector<float> replayed;
    for (int i = 0; i < 3; ++i) replayed.push_back(MyRange::GetRandomFloat(MyRange::TickSeed(), 5.0f, 6.0f));
    EXPECT_EQ(replayed, live);
    EXPECT_EQ(MatchState::Current().range.randomFloat.Length(), 13);

    // The recording has run out: the fourth call draws afresh in its own range and appends.
    const float fresh = MyRange::GetRandomFloat(MyRange::TickSeed(), 5.0f, 6.0f);
    EXPECT_GE(fresh, 5.0f);
    ASSERT_EQ(MatchState::Current().range.randomFloat.Length(), 14);
    EXPECT_EQ(*MatchState::Current().range.randomFloat.At(13), fresh);
    // So does every later call of this replay.
    const float later = MyRange::GetRandomFloat(MyRange::TickSeed(), 5.0f, 6.0f);
    EXPECT_EQ(MatchState::Current().range.randomFloat.Length(), 15);
    EXPECT_EQ(*MatchState::Current().range.randomFloat.At(14), later);

    // Int draws replay on their own positions.
    EXPECT_EQ(MyRange::GetRandomInt(MyRange::TickSeed(), 0, 100), liveInt);
    EXPECT_EQ(MatchState::Current().range.randomInt.Length(), 2);
}

TEST_F(MyRangeTest, OutsidePlaybackTheReadPositionsAreLeftAlone) {
    MatchState::Current().range.randomFloatCurrentIndex = 4;
    MyRange::GetRandomFloat(MyRange::TickSeed(), 0.0f, 1.0f);
    EXPECT_EQ(MatchState::Current().range.randomFloatCurrentIndex, 4);

    MyRange::ClearMyRange();
    EXPECT_TRUE(MatchState::Current().range.randomFloat.Held().empty());
    EXPECT_TRUE(MatchState::Current().range.randomInt.Held().empty());
    EXPECT_EQ(MatchState::Current().range.randomFloatCurrentIndex, 0);
    EXPECT_EQ(MatchState::Current().range.randomIntCurrentIndex, 0);
}

}  // namespace
