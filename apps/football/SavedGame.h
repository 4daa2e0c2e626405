#pragma once
// The saved game: the store is opened in the data folder the options name (or the user's data
// folder), and on the first start of an installation the configuration is imported into it.
// Until the loading scene exists, the launch does the first start itself.

#include "apps/football/CommandLine.h"

namespace football {

// Opens the store (<data dir>/football.db, or the user's data folder) and runs the first start
// while its flag is set.
void OpenSavedGame(const PlayOptions& options);
// Commits and closes the store.
void CloseSavedGame();

}  // namespace football
