// Feeds arbitrary bytes to the text configuration reader as each of its four assets.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/data/ReadConfigure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadConfigure::ParsePlayers(text);
    ReadConfigure::ParseTeams(text);
    ReadConfigure::ParseCanBuyPlayers(text);
    return 0;
}
