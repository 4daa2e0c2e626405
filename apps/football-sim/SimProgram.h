#pragma once
// What football-sim does with its options: one match (or the benchmark's matches) in this
// process, a season or a World Cup in this process, or one match per seed of --seeds, each in a
// process of its own.

#include "apps/football-sim/SimOptions.h"

namespace footballsim {

// Prints the summary (or the benchmark's figures) on standard output and any error on standard
// error; the exit code: 0 for a match that ended, 1 otherwise.
int PlayOneMatch(const SimOptions& options);

// Plays the season or the cup of the options in this process and prints its report; 0 when every
// match of it ended by game over or a forfeit.
int PlayCompetition(const SimOptions& options);

// Prints a summary line per seed in seed order, then the aggregate (or the same as one JSON
// object); 0 when every match ended by game over or a forfeit and agrees with its event file.
int PlaySeeds(const SimOptions& options);

}  // namespace footballsim
