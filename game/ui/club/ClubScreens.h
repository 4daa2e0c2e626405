#pragma once
// The club screens' components by name, for their templates: the Store with its pack tabs and
// card rows.

void RegisterClubScreens();
