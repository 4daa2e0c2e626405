#pragma once
// STAND-IN for the My Squad screen until it comes (the squad screens' work removes it): the
// template "UIPrefab/UI_MySquad" with one button, bt_Next, whose click, when the kit screen
// opened the screen, loads the match through "GameLoading" as My Squad's Next does. Nothing else
// of the screen is there.
//
// Beside it, for the tests that show the team choosers: the templates other tests register at
// the choosers' row and cell paths are dropped, so that the game's own files serve them.

namespace squadstandin {

void RegisterMySquadStandIn();
void UnregisterMySquadStandIn();

// Drops any registration at the choosers' item and cell paths.
void UseTheChoosersOwnTemplates();

}  // namespace squadstandin
