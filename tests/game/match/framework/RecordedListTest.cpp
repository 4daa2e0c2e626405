#include <gtest/gtest.h>

#include <vector>

#include "game/match/framework/RecordedList.h"

namespace {

// Entries keep the positions they were made at when the ones before them are dropped, so a
// length saved before the drop still points at the same entry; a new match counts from 0 again.
TEST(RecordedListTest, DroppedEntriesLeaveThePositionsOfTheOthers) {
    RecordedList<int> list;
    for (int i = 0; i < 10; ++i) list.Append(100 + i);
    list.DropBefore(6);
    EXPECT_EQ(list.Length(), 10);
    EXPECT_EQ(list.At(5), nullptr);
    ASSERT_NE(list.At(6), nullptr);
    EXPECT_EQ(*list.At(6), 106);
    EXPECT_EQ(list.At(10), nullptr);
    EXPECT_EQ(list.Held(), (std::vector<int>{106, 107, 108, 109}));
    // Dropping before what is already gone changes nothing; past the end drops everything.
    list.DropBefore(3);
    EXPECT_EQ(list.Held().size(), 4u);
    list.DropBefore(list.Length());
    EXPECT_TRUE(list.Held().empty());
    list.Append(7);
    EXPECT_EQ(*list.At(10), 7);
    list.Clear();
    EXPECT_EQ(list.Length(), 0);
    EXPECT_EQ(list.HeldBytes(), 0u);
}

// A list that drops most of a long stretch gives the room back, so its memory follows what it
// holds.
TEST(RecordedListTest, DroppingMostEntriesGivesTheRoomBack) {
    RecordedList<double> list;
    for (int i = 0; i < 10000; ++i) list.Append(i);
    const size_t full = list.HeldBytes();
    list.DropBefore(9990);
    EXPECT_LT(list.HeldBytes(), full / 10);
    EXPECT_GE(list.HeldBytes(), 10 * sizeof(double));
}

}  // namespace
