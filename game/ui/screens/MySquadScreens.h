#pragma once
// The line-up screen's components, registered by name for its templates: the screen, its slots
// and their list, the bench rows, the comparison panel and the formation chooser window.

void RegisterMySquadScreens();
