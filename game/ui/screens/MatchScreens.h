#pragma once
// The screens' templates are data files (assets/UIPrefab/<screen>.json); these make them
// available: the files are served as templates (once per process) and the screens' components
// are registered by name, so that a template can put them on its elements.

// The screens the match shows through their creators: the pad, the HUD, the pause screen and the
// tutorial overlay.
void RegisterMatchScreens();
// Every screen that exists so far, the match's and the menus', with the focus controllers, lists
// and carousels of every screen.
void RegisterScreens();
