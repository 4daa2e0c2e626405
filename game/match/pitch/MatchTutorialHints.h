#pragma once
// The seven hints of the tutorial match, as one table. Each asks the screen manager to show the
// overlay with a message that carries the hint, which the overlay writes into its hint record; an
// area a hint leaves unset stays as the record holds it (the overlay's two-area layouts may have
// swapped them). Positions are fractions of the screen from its lower-left corner.

#include <array>
#include <optional>

#include "engine/core/Vector3.h"
#include "game/ui/framework/UI_Tutorial_Parameter.h"

struct MatchTutorialHint {
    struct Area {
        engine::Vector2 leftDown, rightTop;
    };

    int text = 0;
    UITurialShowMode mode = UITurialShowMode::ShowOneArea;
    std::optional<Area> area1, area2;
    engine::Vector2 textAt;
    bool finger = false;
    int fingerAnimation = 0;
    engine::Vector2 fingerAt;

    // Writes the hint into the record: the dimming at 0.3, circle, frame and arrows off at zero.
    void Fill(UI_Tutorial_Parameter& record) const;
};

class MatchTutorialHints {
public:
    static constexpr float kBackAlpha = 0.3f;
    // The match pad's button A, button B and joystick.
    static constexpr MatchTutorialHint::Area kButtonA{{0.76f, 0.04f}, {0.882f, 0.227f}};
    static constexpr MatchTutorialHint::Area kButtonB{{0.86f, 0.23f}, {0.99f, 0.434f}};
    static constexpr MatchTutorialHint::Area kJoystick{{0.06f, 0.06f}, {0.36f, 0.49f}};

    // In the order they are shown: serve, move, pass, shoot, switch, slide, farewell.
    static const std::array<MatchTutorialHint, 7>& Table();
    // Fills the record with the hint of that text row and shows the overlay; an unknown row is
    // logged and shows nothing.
    static void Show(int text);
    static void Hide();
};
