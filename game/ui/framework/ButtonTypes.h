#pragma once
// The buttons' enumerations and their 8-bit colours.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Color.h"

// How a button shows that it is pressed, released or disabled.
enum class ButtonActivedType : int {
    None = 0,
    ChangeScale = 1,
    ChangeColor = 2,
    ChangeTexture = 3,
    Animated = 4,
    Extend = 5,
    ChangeMainGUITexture = 6,
};

// Normal: released and taking input; Disable: taking no input; Actived: the pressed look.
enum class ButtonState : int { Normal = 0, Disable = 1, Actived = 2 };

// The sound a single touch plays when it presses a button.
enum class ButtonSound : int {
    Button_Null = 0,
    Button_AddCapacity = 1,
    Button_Back = 2,
    Button_Menu = 3,
    Button_PayMoney = 4,
};

// A tint in 8-bit channels: 128 draws a screen texture as authored, as 0.5 does in the engine's
// tint.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    engine::Color ToTint() const { return engine::Color::FromBytes(r, g, b, a); }
    // The nearest 8-bit colour to a tint (channels kept within 0 to 1).
    static Color32 FromTint(const engine::Color& tint) {
        const auto channel = [](float value) {
            return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
        };
        return {channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a)};
    }
    bool operator==(const Color32&) const = default;
};
