#pragma once
// The front-end's components, registered by name for their templates: the main menu, the
// options, the help screen, the exit dialog, the login award and the limited-time offer.

void RegisterMenuScreens();
