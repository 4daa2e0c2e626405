#pragma once

// The mode the user plays: the club league of 32 clubs, the World Cup of 32 countries, or a
// friendly between two clubs. Any int converts to it, so stored values outside the three are
// mapped by the accessors rather than being undefined.
enum GameMode : int { GM_Club = 0, GM_Country = 1, GM_QuickPlay = 2 };
