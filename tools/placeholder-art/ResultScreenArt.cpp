// The pictures of the match's screens: the panel behind a card or a dialog, the result banners
// (win, draw, defeat), the home and away marks, the Next and Exit button, released and pressed,
// the replay's blinking marker, and the pad's joystick plate and knob.
#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/Shapes.h"

namespace placeholder_art {

namespace {

using engine::Image;
using engine::Rgba8;

constexpr Rgba8 kWhite{255, 255, 255, 255};

// A dark blue panel with a light rim; its rounded corners are small, so that it stretches well.
Image Panel() {
    Image image(200, 120);
    Fill(image, RoundedRect(0, 0, 200, 120, 10), {220, 228, 240, 240});
    Fill(image, RoundedRect(3, 3, 197, 117, 8), {16, 28, 58, 230});
    return image;
}

// A word on a coloured band.
Image Banner(const char* word, Rgba8 colour) {
    Image image(240, 56);
    Fill(image, RoundedRect(0, 0, 240, 56, 14), colour);
    Canvas(image).TextCentred(word, 0, 0, 240, 56, 5, kWhite);
    return image;
}

Image Mark(const char* word, Rgba8 colour) {
    Image image(96, 32);
    Fill(image, RoundedRect(0, 0, 96, 32, 8), colour);
    Canvas(image).TextCentred(word, 0, 0, 96, 32, 3, kWhite);
    return image;
}

// Pressed, the button is darker and its rim yellow.
Image ResultButton(bool pressed) {
    Image image(160, 56);
    Fill(image, RoundedRect(0, 0, 160, 56, 12), pressed ? Rgba8{255, 215, 70, 255} : Rgba8{235, 235, 240, 255});
    Fill(image, RoundedRect(4, 4, 156, 52, 9), pressed ? Rgba8{22, 110, 50, 255} : Rgba8{40, 160, 72, 255});
    return image;
}

// A red dot beside "REPLAY".
Image ReplayMarker() {
    Image image(128, 36);
    Fill(image, RoundedRect(0, 0, 128, 36, 10), {10, 14, 20, 170});
    Fill(image, Disc(18, 18, 9), {230, 40, 40, 255});
    Canvas(image).TextCentred("REPLAY", 32, 0, 92, 36, 3, kWhite);
    return image;
}

// The joystick's plate: a translucent ring; its knob: a lit disc.
Image RockBack() {
    Image image(96, 96);
    Fill(image, Disc(48, 48, 47.5f), {230, 235, 240, 110});
    Fill(image, Disc(48, 48, 42.0f), {20, 30, 50, 120});
    return image;
}

Image RockKnob() {
    Image image(48, 48);
    Fill(image, Disc(24, 24, 23.5f), {235, 240, 245, 230});
    Fill(image, Disc(22, 21, 15.0f), {255, 255, 255, 255});
    return image;
}

}  // namespace

void AddResultScreenArt(ArtCatalogue& catalogue) {
    catalogue.push_back({"UI/GameOver/Panel", Panel});
    catalogue.push_back({"UI/GameOver/Win", [] { return Banner("WIN", {40, 150, 60, 255}); }});
    catalogue.push_back({"UI/GameOver/Draw", [] { return Banner("DRAW", {200, 150, 30, 255}); }});
    catalogue.push_back({"UI/GameOver/Defeat", [] { return Banner("DEFEAT", {180, 40, 40, 255}); }});
    catalogue.push_back({"UI/GameOver/Home", [] { return Mark("HOME", {30, 90, 180, 255}); }});
    catalogue.push_back({"UI/GameOver/Away", [] { return Mark("AWAY", {120, 60, 150, 255}); }});
    catalogue.push_back({"UI/GameOver/Button", [] { return ResultButton(false); }});
    catalogue.push_back({"UI/GameOver/ButtonPressed", [] { return ResultButton(true); }});
    catalogue.push_back({"UI/PlayingBack/Point", ReplayMarker});
    catalogue.push_back({"UI/DoubleTouch/RockBack", RockBack});
    catalogue.push_back({"UI/DoubleTouch/RockButton", RockKnob});
}

}  // namespace placeholder_art
