#pragma once
// For the tests that show the team choosers: the templates other tests register at the choosers'
// row and cell paths are dropped, so that the game's own files serve them.

namespace choosers {

// Drops any registration at the choosers' item and cell paths.
void UseTheChoosersOwnTemplates();

}  // namespace choosers
