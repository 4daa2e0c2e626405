// Feeds arbitrary bytes to the input recorder as each of its four stored lists (the input records,
// the ball states, the int and the float draws), as it reads them back from the store and hands
// them out. A list that reads must write back to a text that reads to the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Store.h"
#include "game/control/recorder/Test.h"

namespace {

template <class List>
void CheckRoundTrip(const List& list) {
    if (list.empty()) return;
    const std::string text = engine::json::Write(list);
    const std::optional<List> again = engine::json::Read<List>(text);
    if (!again || engine::json::Write(*again) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::KeyValueStore store;
    engine::Store::Use(&store);
    for (const std::string& key : {Test::JsonInputTxtName, Test::JsonBallTxtName, Test::JsonvRangeIntTxtName,
                                   Test::JsonvRangeFloatTxtName})
        store.SetString(key, text);
    Test::ResumeInputPool();
    Test::currentInputListIndex = Test::currentRangeIntListIndex = Test::currentRangeFloatListIndex = 0;
    for (size_t i = 0; i <= Test::testInputJson.size(); ++i) Test::GetInputPoolSaveData().ResumeInputPool();
    for (size_t i = 0; i <= Test::testRangeIntJson.size(); ++i) Test::GetRangeInt();
    for (size_t i = 0; i <= Test::testRangeFloatJson.size(); ++i) Test::GetRangeFloat();
    CheckRoundTrip(Test::testInputJson);
    CheckRoundTrip(Test::testBallJson);
    CheckRoundTrip(Test::testRangeIntJson);
    CheckRoundTrip(Test::testRangeFloatJson);
    engine::Store::Use(nullptr);
    return 0;
}
