// The pictures of the framework's widgets: the match pad's buttons A and B, the money display,
// the tutorial overlay's panel, frame, circle, arrows and finger, the options screen's switch
// and bar, the remote's focus frame and the card behind a chooser's flag.
#include <cmath>

#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/ColourShades.h"
#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/Shapes.h"

namespace placeholder_art {

namespace {

using engine::Image;
using engine::Rgba8;

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kOutline{20, 24, 30, 220};

// A round pad button with its letter; pressed, it is darker with a brighter rim.
Image PadButton(Rgba8 colour, const char* letter, bool pressed) {
    constexpr int kSide = 96;
    Image image(kSide, kSide);
    const float c = kSide / 2.0f;
    Fill(image, Disc(c, c, 47.0f), pressed ? kWhite : Rgba8{230, 235, 240, 230});
    Fill(image, Disc(c, c, 42.0f), Shaded(colour, pressed ? 0.7f : 1.0f));
    Fill(image, Disc(c, c - 6.0f, 30.0f), Shaded(colour, pressed ? 0.8f : 1.18f));
    Canvas(image).TextCentred(letter, 0, 0, kSide, kSide, 8, kWhite);
    return image;
}

Image MoneyPanel() {
    Image image(160, 38);
    Fill(image, RoundedRect(0, 0, 160, 38, 12), {230, 235, 240, 235});
    Fill(image, RoundedRect(2, 2, 158, 36, 10), {24, 36, 70, 230});
    return image;
}

Image Coin() {
    Image image(28, 28);
    Fill(image, Disc(14, 14, 13.5f), {170, 110, 10, 255});
    Fill(image, Disc(14, 14, 11.0f), {250, 200, 40, 255});
    Fill(image, Disc(12, 12, 5.0f), {255, 235, 140, 255});
    return image;
}

// A gem: a diamond in two shades.
Image Point() {
    Image image(28, 28);
    Fill(image, Union(Triangle(14, 1, 27, 14, 1, 14), Triangle(1, 14, 27, 14, 14, 27)), {90, 30, 150, 255});
    Fill(image, Union(Triangle(14, 4, 24, 14, 4, 14), Triangle(4, 14, 24, 14, 14, 24)), {190, 110, 250, 255});
    return image;
}

Image AddMark() {
    Image image(28, 28);
    Fill(image, Disc(14, 14, 13.5f), {20, 90, 30, 255});
    Fill(image, Disc(14, 14, 11.5f), {60, 190, 70, 255});
    Fill(image, Union(RoundedRect(6, 12, 22, 16, 1), RoundedRect(12, 6, 16, 22, 1)), kWhite);
    return image;
}

// Black at half opacity: tinted at the overlay's alpha 0.72 it dims to 0.72.
Image DimPanel() { return Image(4, 4, {0, 0, 0, 128}); }

// Large, so that the border stays thin when the frame is stretched over an area.
Image BlueFrame() {
    Image image(256, 256);
    Canvas(image).Frame(0, 0, 256, 256, 4, {70, 160, 255, 255});
    return image;
}

Image Circle() {
    Image image(80, 80);
    Fill(image, Ring(40, 40, 33.0f, 39.0f), {255, 220, 60, 240});
    return image;
}

// An arrow pointing down: a shaft and a head, over a dark outline.
Image ArrowStraight() {
    Image image(40, 80);
    const Shape arrow = Union(RoundedRect(14, 3, 26, 50, 3), Triangle(3, 46, 37, 46, 20, 77));
    Fill(image, Grown(arrow, 2.0f), kOutline);
    Fill(image, arrow, {255, 220, 60, 245});
    return image;
}

// A quarter circle from the top left to a head pointing down at the right.
Image ArrowCurve() {
    constexpr float kRadius = 60.0f;
    Image image(96, 80);
    const Shape bow = [](float x, float y) {
        const float dx = x - 16.0f, dy = y - 74.0f;
        const float d = std::sqrt(dx * dx + dy * dy);
        return dx >= 0.0f && dy <= 0.0f && d >= kRadius - 6.0f && d <= kRadius + 6.0f && y < 64.0f;
    };
    const Shape arrow = Union(bow, Triangle(62, 56, 90, 56, 76, 79));
    Fill(image, Grown(arrow, 2.0f), kOutline);
    Fill(image, arrow, {255, 220, 60, 245});
    return image;
}

// A pointing finger over a fist, its tip at the top left.
Image Finger() {
    Image image(48, 64);
    const Shape hand = Union(RoundedRect(4, 2, 18, 40, 7), RoundedRect(4, 28, 44, 62, 10));
    Fill(image, Grown(hand, 2.0f), {60, 40, 30, 230});
    Fill(image, hand, {250, 215, 180, 255});
    Fill(image, RoundedRect(7, 5, 15, 14, 3), {255, 240, 230, 255});
    return image;
}

Image SwitchBack(Rgba8 colour) {
    Image image(96, 36);
    Fill(image, RoundedRect(0, 0, 96, 36, 18), {230, 235, 240, 255});
    Fill(image, RoundedRect(2, 2, 94, 34, 16), colour);
    return image;
}

Image SwitchText(const char* text) {
    Image image(40, 20);
    Canvas(image).TextCentred(text, 0, 0, 40, 20, 3, kWhite);
    return image;
}

Image SwitchKnob() {
    Image image(36, 36);
    Fill(image, Disc(18, 18, 17.5f), {90, 95, 105, 255});
    Fill(image, Disc(18, 18, 15.5f), {245, 245, 248, 255});
    return image;
}

Image BarBack() { return FramedBox(208, 24, {20, 26, 40, 220}, 2, {230, 235, 240, 255}); }

Image BarFill() { return LitBar(8, 16, {60, 170, 250, 255}, 5, {150, 215, 255, 255}); }

// The remote's focus: a bright rounded ring round a button, large so that it stays thin when
// stretched, with a softer ring outside it.
Image FocusFrame() {
    constexpr float kWidth = 264.0f, kHeight = 96.0f;
    Image image(static_cast<int>(kWidth), static_cast<int>(kHeight));
    const auto ring = [](float inset, float thickness) -> Shape {
        const Shape outer = RoundedRect(inset, inset, kWidth - inset, kHeight - inset, 18.0f - inset);
        const Shape inner = RoundedRect(inset + thickness, inset + thickness, kWidth - inset - thickness,
                                        kHeight - inset - thickness, 18.0f - inset - thickness);
        return [=](float x, float y) { return outer(x, y) && !inner(x, y); };
    };
    Fill(image, ring(0.0f, 4.0f), {255, 200, 40, 150});
    Fill(image, ring(3.0f, 5.0f), {255, 235, 120, 255});
    return image;
}

// The card behind a team's flag on the choosers' strips.
Image ChooserCard() { return FramedBox(120, 96, {16, 28, 60, 200}, 3, {220, 228, 240, 255}); }

}  // namespace

void AddWidgetArt(ArtCatalogue& catalogue) {
    const Rgba8 buttonA{40, 150, 80, 255}, buttonB{200, 60, 50, 255};
    catalogue.push_back({"UI/DoubleTouch/ButtonA", [=] { return PadButton(buttonA, "A", false); }});
    catalogue.push_back({"UI/DoubleTouch/ButtonAPressed", [=] { return PadButton(buttonA, "A", true); }});
    catalogue.push_back({"UI/DoubleTouch/ButtonB", [=] { return PadButton(buttonB, "B", false); }});
    catalogue.push_back({"UI/DoubleTouch/ButtonBPressed", [=] { return PadButton(buttonB, "B", true); }});
    catalogue.push_back({"UI/GameMoney/Panel", MoneyPanel});
    catalogue.push_back({"UI/GameMoney/Coin", Coin});
    catalogue.push_back({"UI/GameMoney/Point", Point});
    catalogue.push_back({"UI/GameMoney/Add", AddMark});
    catalogue.push_back({"UI/Tutorial/Panel", DimPanel});
    catalogue.push_back({"UI/Tutorial/BlueFrame", BlueFrame});
    catalogue.push_back({"UI/Tutorial/Circle", Circle});
    catalogue.push_back({"UI/Tutorial/ArrowStraight", ArrowStraight});
    catalogue.push_back({"UI/Tutorial/ArrowCurve", ArrowCurve});
    catalogue.push_back({"UI/Tutorial/Finger", Finger});
    catalogue.push_back({"UI/Options/SwitchOnBack", [] { return SwitchBack({50, 170, 70, 255}); }});
    catalogue.push_back({"UI/Options/SwitchOffBack", [] { return SwitchBack({110, 115, 125, 255}); }});
    catalogue.push_back({"UI/Options/SwitchOnText", [] { return SwitchText("ON"); }});
    catalogue.push_back({"UI/Options/SwitchOffText", [] { return SwitchText("OFF"); }});
    catalogue.push_back({"UI/Options/SwitchKnob", SwitchKnob});
    catalogue.push_back({"UI/Options/BarBack", BarBack});
    catalogue.push_back({"UI/Options/BarFill", BarFill});
    catalogue.push_back({"UI/InputJoystick/FocusFrame", FocusFrame});
    catalogue.push_back({"UI/ChooseClubOrCountry/ItemCard", ChooserCard});
}

}  // namespace placeholder_art
