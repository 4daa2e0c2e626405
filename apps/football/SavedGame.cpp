/*
 * Picks the database file from the launch options, opens the engine's store on it and then runs
 * the first-start import.
 */
#include "apps/football/SavedGame.h"

#include <filesystem>
#include <string>

#include "engine/store/Store.h"
#include "game/data/FirstStart.h"
#include "game/data/ReadConfigure.h"

namespace football {

namespace {

constexpr const char* kApplication = "football";

std::filesystem::path SavedGameFile(const PlayOptions& options) {
    if (options.dataDir.empty()) return engine::Store::DefaultPath(kApplication);
    // A data folder of "saves" gives "saves/football.db".
    return std::filesystem::path(options.dataDir) / (std::string(kApplication) + ".db");
}

}  // namespace

void OpenSavedGame(const PlayOptions& options) {
    // The store must be open first, since the import writes into it.
    engine::Store::Open(SavedGameFile(options));
    ReadConfigure reader;
    FirstStart::RunIfFirstTime(reader);
}

void CloseSavedGame() { engine::Store::Close(); }

}  // namespace football
