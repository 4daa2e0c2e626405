#pragma once
// The career and World Cup screens' components, registered by name for their templates: the
// career hub with its table extract and light, the league table and its rows, the training hint,
// the fixture grid and its cells, the group table and the bracket.

void RegisterCareerScreens();
