#pragma once
// The team-choice screens' components, registered by name for their templates: the club and
// country chooser in both looks, the all-teams grid and its cells, the quick-play selection and
// the kit screen.

void RegisterChooserScreens();
