#pragma once
// The font of a text label by screen height (LabelFont), with a table of its own: class 0 below
// 300 pixels, 1 from 300, 2 from 400, 3 from 500, 4 from 1101. Its colour switch is isSetColor.

#include <array>

#include "game/ui/framework/LabelFont.h"

class MyText : public LabelFont {
public:
    static constexpr std::array<int, 4> kClassStarts{300, 400, 500, 1101};

    MyText() : LabelFont(kClassStarts) {}

    // Set on the templates.
    bool isSetColor = false;

protected:
    bool SetsColour() const override { return isSetColor; }
};
