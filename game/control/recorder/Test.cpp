/*
 * Moves the recorded lists between memory and the key-value store and plays them back through one
 * read index per list. The lists and indexes are static, so all users share one playback position,
 * and each list advances independently of the others.
 */
#include "game/control/recorder/Test.h"

#include <optional>

#include "engine/json/Json.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Store.h"

namespace {

// A failed parse gives an empty list, so loading replaces the old entries even then.
template <class T>
std::vector<T> ReadList(const std::string& key) {
    const std::string text = engine::Store::Current().GetString(key, "");
    std::optional<std::vector<T>> list = engine::json::Read<std::vector<T>>(text);
    return list ? std::move(*list) : std::vector<T>{};
}

// Past the end the index stays put and a default value comes back: a list of 4 and 7 yields 4, 7,
// 0, 0.
template <class T>
T Next(const std::vector<T>& list, std::size_t& index) {
    if (index >= list.size()) return T{};
    return list[index++];
}

}  // namespace

void Test::WriteInputPoolToJson() {
    currentInputListIndex = currentBallListIndex = currentRangeIntListIndex = currentRangeFloatListIndex = 0;
    engine::KeyValueStore& store = engine::Store::Current();
    store.SetString(JsonInputTxtName, engine::json::Write(testInputJson));
    store.SetString(JsonBallTxtName, engine::json::Write(testBallJson));
    store.SetString(JsonvRangeIntTxtName, engine::json::Write(testRangeIntJson));
    store.SetString(JsonvRangeFloatTxtName, engine::json::Write(testRangeFloatJson));
}

void Test::ResumeInputPool() {
    testInputJson = ReadList<InputSaveDataJson>(JsonInputTxtName);
    testBallJson = ReadList<BallPos>(JsonBallTxtName);
    testRangeIntJson = ReadList<int>(JsonvRangeIntTxtName);
    testRangeFloatJson = ReadList<double>(JsonvRangeFloatTxtName);
}

// The empty check must come first, because back() needs at least one element. With three records
// the fourth call repeats the third without moving the index.
InputSaveDataJson Test::GetInputPoolSaveData() {
    if (testInputJson.empty()) return {};
    if (currentInputListIndex >= testInputJson.size()) return testInputJson.back();
    return testInputJson[currentInputListIndex++];
}

void Test::GetBallPos(SoccerBall& ball) {
    if (currentBallListIndex >= testBallJson.size()) return;
    testBallJson[currentBallListIndex++].ResumBall(ball);
}

int Test::GetRangeInt() { return Next(testRangeIntJson, currentRangeIntListIndex); }

double Test::GetRangeFloat() { return Next(testRangeFloatJson, currentRangeFloatListIndex); }
