#pragma once
// Who opened the options or the line-up screen; their Back returns there.
enum class WhichCallMe : int { UI_NULL = 0, UI_GamePase = 1, UI_MainMenu = 2, UI_ChooseKits = 3 };
