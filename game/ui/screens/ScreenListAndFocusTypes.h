#pragma once
// The front-end and match screens' focus controllers, vertical lists and carousels by name, for
// their templates.

void RegisterScreenListAndFocusTypes();
