#pragma once
// Team Management's components, registered by name for its templates: the screen, its three
// lists and their rows.

void RegisterTeamManagementTypes();
