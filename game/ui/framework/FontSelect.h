#pragma once
// The font of a text label by screen height (LabelFont): class 0 below 300 pixels, 1 from 300,
// 2 from 400, 3 from 590, 4 from 1001. Its colour switch is isSetColer.

#include <array>

#include "game/ui/framework/LabelFont.h"

class FontSelect : public LabelFont {
public:
    static constexpr std::array<int, 4> kClassStarts{300, 400, 590, 1001};

    FontSelect() : LabelFont(kClassStarts) {}

    // Set on the templates.
    bool isSetColer = false;

protected:
    bool SetsColour() const override { return isSetColer; }
};
