#pragma once
// The 20-letter names fixture: every stored player renamed to one of a few 20-character names made
// of the font's widest letters, so that the screens are tried with the longest names the shipped
// data could have.

#include <string>

namespace longnames {

inline constexpr int kLength = 20;

// The name player `id` gets.
std::string NameOf(int id);
// Renames every player of the store.
void GiveEveryPlayerALongName();

}  // namespace longnames
