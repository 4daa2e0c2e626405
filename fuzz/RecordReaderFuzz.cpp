// Feeds arbitrary bytes to the stored-record reader as each kind of record. A record that reads
// must write back to a text that reads to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/json/Json.h"
#include "game/data/ReadTeamAndPlayerData.h"

namespace {

template <class Record, class Parse>
void CheckRoundTrip(const std::optional<Record>& record, Parse parse) {
    if (!record) return;
    const std::string text = engine::json::Write(*record);
    const std::optional<Record> again = parse(text);
    if (!again || engine::json::Write(*again) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto team = [](std::string_view t) { return ReadTeamAndPlayerData::ParseTeamRecord(t, 0); };
    CheckRoundTrip(ReadTeamAndPlayerData::ParsePlayerRecord(text), ReadTeamAndPlayerData::ParsePlayerRecord);
    CheckRoundTrip(ReadTeamAndPlayerData::ParsePlayerAddRecord(text), ReadTeamAndPlayerData::ParsePlayerAddRecord);
    CheckRoundTrip(team(text), team);
    return 0;
}
