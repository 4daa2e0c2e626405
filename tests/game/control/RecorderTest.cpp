// The input recorder: its four lists to the store as JSON and back, and handed out in order.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/match/pitch/MatchState.h"
#include "game/control/recorder/Test.h"
#include "game/match/replay/InputPoolSave.h"
#include "tests/game/data/TempStore.h"
#include "tests/game/match/pitch/FreshMatchState.h"

namespace {

// The recorder component (gtest's own Test would hide its name in the fixtures).
using Recorder = ::Test;

// The recorder keeps its lists and read places in static members, which outlive a test, so the
// fixture empties them on both sides of it.
class RecorderTest : public ::testing::Test {
protected:
    // Runs after the members below are built, so the fresh match state and the store already exist
    // when the recorder is emptied.
    RecorderTest() { Reset(); }
    ~RecorderTest() override { Reset(); }

    FreshMatchState fresh;
    static void Reset() {
        Recorder::testInputJson.clear();
        Recorder::testBallJson.clear();
        Recorder::testRangeIntJson.clear();
        Recorder::testRangeFloatJson.clear();
        // The read places are separate from the lists. Clearing the lists alone would leave a
        // later test reading from the middle of its own data.
        Recorder::currentInputListIndex = Recorder::currentBallListIndex = 0;
        Recorder::currentRangeIntListIndex = Recorder::currentRangeFloatListIndex = 0;
    }

    TempStore store;
};

// Sends all four lists through the store and compares them exactly, without tolerances, so a
// number written with too few digits fails.
TEST_F(RecorderTest, StoredListsReadBackTheSameFloatsIncluded) {
    MatchState::Current().inputPool.isButtonAClicked = true;
    // A float can need nine significant decimal digits to come back unchanged, which this value
    // exercises.
    MatchState::Current().inputPool.ButtonAClickedTime = 0.123456789f;
    MatchState::Current().inputPool.relativityPositionMoveTouchTheRock = {0.1f, 0.7f};
    Recorder::testInputJson = {InputSaveDataJson::FromInputPool(), InputSaveDataJson{}};
    Recorder::testBallJson = {BallPos::Of({1.5f, 0.11f, -30.25f}, {-7.125f, 2.0f, 0.1f})};
    // Covers a negative number and the largest 32-bit signed integer.
    Recorder::testRangeIntJson = {3, -7, 2147483647};
    Recorder::testRangeFloatJson = {0.1, -2.5e-7, 1.0 / 3.0};
    // Copies, because the reset below empties the originals before they are read back.
    const auto input = Recorder::testInputJson;
    const auto balls = Recorder::testBallJson;
    const auto ints = Recorder::testRangeIntJson;
    const auto floats = Recorder::testRangeFloatJson;
    // Moved off zero on purpose, so that the zero expected after writing shows a real change.
    Recorder::currentInputListIndex = 1;
    Recorder::WriteInputPoolToJson();
    EXPECT_EQ(Recorder::currentInputListIndex, 0u) << "writing starts every read again";
    // With the lists emptied first, whatever they hold after the resume must have come from the
    // store.
    Reset();
    store.Reopen();
    Recorder::ResumeInputPool();
    EXPECT_EQ(Recorder::testInputJson, input);
    EXPECT_EQ(Recorder::testBallJson, balls);
    EXPECT_EQ(Recorder::testRangeIntJson, ints);
    EXPECT_EQ(Recorder::testRangeFloatJson, floats);

    // A record written back into the pool gives the pool it was taken from.
    MatchState::Current().inputPool = {};
    // The read place is 0 after the reset, so this hands out the first record. The ResumeInputPool
    // called here belongs to that record and fills the match's pool, unlike the recorder's
    // function of the same name, which loads the lists.
    Recorder::GetInputPoolSaveData().ResumeInputPool();
    EXPECT_TRUE(MatchState::Current().inputPool.isButtonAClicked);
    EXPECT_EQ(MatchState::Current().inputPool.ButtonAClickedTime, 0.123456789f);
    EXPECT_EQ(MatchState::Current().inputPool.relativityPositionMoveTouchTheRock, engine::Vector2(0.1f, 0.7f));
}

TEST_F(RecorderTest, ExhaustedListsRepeatTheLastInputAndGiveZeros) {
    EXPECT_EQ(Recorder::GetInputPoolSaveData(), InputSaveDataJson{}) << "nothing loaded: cleared flags";
    InputSaveDataJson clicked;
    clicked.isButtonBClicked = true;
    Recorder::testInputJson = {InputSaveDataJson{}, clicked};
    Recorder::testRangeIntJson = {4};
    Recorder::testRangeFloatJson = {0.5};
    EXPECT_EQ(Recorder::GetInputPoolSaveData(), InputSaveDataJson{});
    // The second call reaches the last record and the third finds nothing after it, so it gives
    // that record again. The number lists differ: past their end they give 0.
    EXPECT_EQ(Recorder::GetInputPoolSaveData(), clicked);
    EXPECT_EQ(Recorder::GetInputPoolSaveData(), clicked);
    EXPECT_EQ(Recorder::GetRangeInt(), 4);
    EXPECT_EQ(Recorder::GetRangeInt(), 0);
    EXPECT_EQ(Recorder::GetRangeFloat(), 0.5);
    EXPECT_EQ(Recorder::GetRangeFloat(), 0.0);
}

TEST_F(RecorderTest, MalformedStoredTextGivesAnErrorLineAndEmptyLists) {
    // Filled beforehand to show that a failed read empties a list instead of keeping its old
    // contents.
    Recorder::testRangeIntJson = {1, 2};
    Recorder::testBallJson = {BallPos{}};
    store.Store().SetString(Recorder::JsonInputTxtName, "[{\"hasTouched\":");
    store.Store().SetString(Recorder::JsonBallTxtName, "{\"not\":\"a list\"}");
    // One element of the wrong type costs the whole list: the valid 1 before it is dropped too.
    store.Store().SetString(Recorder::JsonvRangeIntTxtName, "[1, \"two\"]");
    store.Store().SetString(Recorder::JsonvRangeFloatTxtName, "");
    Recorder::currentRangeIntListIndex = 1;
    engine::LogCapture log;
    Recorder::ResumeInputPool();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ""));
    EXPECT_TRUE(Recorder::testInputJson.empty());
    EXPECT_TRUE(Recorder::testBallJson.empty());
    EXPECT_TRUE(Recorder::testRangeIntJson.empty());
    EXPECT_TRUE(Recorder::testRangeFloatJson.empty());
    EXPECT_EQ(Recorder::currentRangeIntListIndex, 1u) << "reading keeps the read places";
}

}  // namespace
