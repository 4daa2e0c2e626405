#pragma once
// Keeping a damaged store file instead of deleting it: it is renamed next to where it was, with
// its journal files, so that nothing of it is lost and a fresh store can take its place.

#include "engine/core/Clock.h"

#include <filesystem>
#include <optional>

namespace engine {

// "<file>.damaged-YYYYMMDD-HHMMSS", with "-<repeat>" added when repeat > 0.
std::filesystem::path DamagedStoreName(const std::filesystem::path& file, const DateTime& when, int repeat);

// Renames the file and its "-wal", "-shm" and "-journal" files to the first free damaged name
// of the current local time; nullopt, with an error line, when that fails.
std::optional<std::filesystem::path> MoveDamagedStoreAside(const std::filesystem::path& file);

}  // namespace engine
