#pragma once
// The club screens' focus controllers and vertical lists by name, for their templates.

void RegisterClubListAndFocusTypes();
