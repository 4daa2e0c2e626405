/*
 * Keeps an index that no longer fits a picture table from reading outside it.
 */
#include "game/ui/screens/MySquadPictures.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace MySquadPictures {

engine::TexturePtr Pick(const std::vector<engine::TexturePtr>& table, int index, std::string_view tableName) {
    // Tested first: for an empty table last would be -1, and std::clamp is undefined when its
    // upper bound lies below its lower one.
    if (table.empty()) return nullptr;
    const int last = static_cast<int>(table.size()) - 1;
    if (index < 0 || index > last) {
        engine::Log::Warning(std::string(tableName) + ": index " + std::to_string(index) + " is outside 0 to " +
                             std::to_string(last) + "; clamped");
        index = std::clamp(index, 0, last);
    }
    return table[static_cast<size_t>(index)];
}

}  // namespace MySquadPictures
