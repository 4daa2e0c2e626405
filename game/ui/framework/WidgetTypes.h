#pragma once
// The framework's components by name, so that screen templates can put them on their elements
// with the fields they are set by: the touch button and its container, the match pad's buttons,
// the label fonts, the switch and the bar, the picture choosers and sliders, the texture fitters,
// the money display, and the two clip players (an animation with its clip sets, and the screen
// textures' real-time clips).

void RegisterWidgetTypes();
