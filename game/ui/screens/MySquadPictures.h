#pragma once
// A picture of a template's table by an index read from the store: an index outside the table
// is clamped into it with a warning naming the table; an empty table gives none.

#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace MySquadPictures {

engine::TexturePtr Pick(const std::vector<engine::TexturePtr>& table, int index, std::string_view tableName);

}  // namespace MySquadPictures
