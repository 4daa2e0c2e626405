#pragma once
// Registers the templates of the screens the match shows through their creators.

void RegisterMatchScreens();
