#pragma once
// A league season and a World Cup as the career and cup screens read them, made through the
// competition rules or written straight into the store.

#include <array>

#include "engine/core/Random.h"

namespace careertest {

inline constexpr int kUserClub = 9;
inline constexpr int kUserCountry = 5;

// A new season of the user's club: the fixture order drawn, the table cleared.
void StartSeason();
// One league round as the result step applies it (the round counted, then the rules); a quit
// when `finished` is false.
void PlayRound(int userGoals, int opponentGoals, engine::Random& random, bool finished = true);
// Puts the user's club at table position p (0 = top), the others in club order around it, and
// stores the positions before the sort as the same order; no other table value changes.
void StoreUserAt(int p);

// A World Cup whose draw puts country i in slot i but swaps the user's country into `userSlot`;
// group points as given for the user's group (slot order), 0 elsewhere; stage Progress_32.
void StartCup(int userSlot, const std::array<int, 4>& groupPoints);
// The knockout lists and the stage: the round of 16 is countries 0 to 15; each later round takes
// the winner of each pair by the next bit of the mask (the 8 quarter-finalists first, then the 4
// semi-finalists and the 2 finalists): set, entry 2k of the round before went through.
void StoreBracket(int stage, unsigned firstWinsMask = 0x5555u);

}  // namespace careertest
