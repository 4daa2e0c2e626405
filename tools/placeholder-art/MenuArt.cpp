// The front-end's pictures: the main menu's side, offer and rewarded-video buttons with the
// video and coin looks (ready and not), the "new" dot and the dimming behind overlays; the
// options' arrows, half lengths, reset and back buttons and the cover over what a match cannot
// change; the exit dialog's panel; the login award's tiles by kind, before and after collection,
// with the collected mark, the collect button and the close button; the offer's plates and buy
// button.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/Shapes.h"

namespace placeholder_art {

namespace {

using engine::Image;
using engine::Rgba8;

constexpr Rgba8 kWhite{240, 244, 240, 255};
constexpr Rgba8 kRim{235, 235, 240, 255};
constexpr Rgba8 kPressedRim{255, 215, 70, 255};
// Shared by the looks that mean unavailable or done: video and coin not ready, award collected,
// offer over.
constexpr Rgba8 kGrey{120, 124, 132, 255};
constexpr Rgba8 kGold{250, 196, 40, 255};
constexpr Rgba8 kInk{26, 30, 46, 255};

// The products are computed as int, so they cannot overflow a byte before the division: 250
// becomes 1750 / 10 = 175. Alpha is kept, so a pressed button is as opaque as a released one.
Rgba8 Darker(Rgba8 c) { return {static_cast<uint8_t>(c.r * 7 / 10), static_cast<uint8_t>(c.g * 7 / 10), static_cast<uint8_t>(c.b * 7 / 10), c.a}; }

// A rounded button with a light rim (yellow and darker when pressed).
Image Button(int width, int height, Rgba8 fill, bool pressed) {
    // The rim is what remains of the first, larger shape after the second is painted over it, so
    // the order of the two fills matters. The inner radius is 3 less than the outer to keep the
    // corners' curves roughly parallel: a height of 44 gives 11 and 8. A height of 12 or less
    // would leave no positive inner radius.
    Image image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Fill(image, RoundedRect(0, 0, w, h, h / 4.0f), pressed ? kPressedRim : kRim);
    Fill(image, RoundedRect(4, 4, w - 4, h - 4, h / 4.0f - 3.0f), pressed ? Darker(fill) : fill);
    return image;
}

Image Arrow(bool right, bool pressed) {
    Image image = Button(44, 44, {40, 90, 170, 255}, pressed);
    // The two triangles mirror each other about x = 22, the middle of the 44 pixel button.
    const Shape arrow = right ? Triangle(16, 11, 32, 22, 16, 33) : Triangle(28, 11, 12, 22, 28, 33);
    Fill(image, arrow, kWhite);
    return image;
}

Image Dot(int size, Rgba8 colour) {
    Image image(size, size);
    const float r = static_cast<float>(size) / 2.0f;
    // The radii differ by 2, which leaves a white ring of that width; the outer disc stops half a
    // pixel short of the picture's edge. For size 20 they are 9.5 and 7.5.
    Fill(image, Disc(r, r, r - 0.5f), kWhite);
    Fill(image, Disc(r, r, r - 2.5f), colour);
    return image;
}

// One colour throughout, so a few pixels are enough: stretching it to any size changes nothing.
Image Plain(int width, int height, Rgba8 colour) { return Image(width, height, colour); }

// Words of the pixel font (which has no space) side by side, the line centred in the image.
void Words(Image& image, const std::vector<std::string>& words, int pixelSize, Rgba8 colour) {
    // Each character takes 3 font pixels and 1 of spacing, and the spacing after the last one is
    // dropped. "MIN" at pixel size 4 is 3 * 16 - 4 = 44 wide.
    const auto width = [pixelSize](const std::string& word) { return static_cast<int>(word.size()) * 4 * pixelSize - pixelSize; };
    const int gap = 3 * pixelSize;
    // Starting at minus one gap cancels the gap the loop adds after the last word. For "10" and
    // "MIN" at size 4 the total is -12 + 40 + 56 = 84, so in a 160 pixel image the line starts at
    // x = 38 and "MIN" at 78. An empty list draws nothing.
    int total = -gap;
    for (const std::string& word : words) total += width(word) + gap;
    int x = (image.width - total) / 2;
    for (const std::string& word : words) {
        // The box is exactly as wide as the word, so x alone places it across and the centring
        // matters only vertically.
        Canvas(image).TextCentred(word, x, 0, width(word), image.height, pixelSize, colour);
        x += width(word) + gap;
    }
}

// A coin, a points diamond, a player and a star: the emblems of the award kinds.
Shape CoinEmblem() { return Ring(48, 68, 12, 20); }
// The emblems use the tile's own pixel coordinates and are built around (48, 68), the centre of
// the disc that Tile paints behind them. Moving that disc means moving all of them. This one is
// two triangles sharing the base at y = 68.
Shape PointsEmblem() { return Union(Triangle(48, 46, 70, 68, 26, 68), Triangle(26, 68, 70, 68, 48, 90)); }
Shape PlayerEmblem() { return Union(Disc(48, 56, 10), RoundedRect(32, 68, 64, 90, 8)); }
Shape StarEmblem() {
    // Three overlapping triangles: one upright for the top point, one hanging from y = 60 for the
    // side points, and one for the feet.
    return Union(Triangle(48, 44, 62, 84, 34, 84), Union(Triangle(26, 60, 70, 60, 48, 76), Triangle(36, 88, 48, 70, 60, 88)));
}

Shape Cross(float size, float thickness) {
    // The diagonals would run on for ever, so the square from 0 to size cuts them off. Thickness
    // is measured along an axis to each side of the diagonal: 2.5 makes a stroke about 3.5 pixels
    // wide across. The values are captured by copy because the returned shape outlives this call.
    return [=](float x, float y) {
        const bool inside = x >= 0 && y >= 0 && x <= size && y <= size;
        return inside && (std::abs(x - y) < thickness || std::abs(x + y - size) < thickness);
    };
}

// A film frame: the video look of the rewarded-video button.
Image Movie(bool ready) {
    Image image(44, 36);
    const Rgba8 body = ready ? Rgba8{230, 60, 70, 255} : kGrey;
    Fill(image, RoundedRect(1, 3, 43, 33, 6), body);
    Fill(image, Triangle(17, 10, 30, 18, 17, 26), kWhite);
    return image;
}

Image Coin(bool ready) {
    Image image(36, 36);
    Fill(image, Disc(18, 18, 17), ready ? Rgba8{190, 130, 20, 255} : Rgba8{90, 92, 98, 255});
    // Radius 13 over 17 leaves a 4 pixel edge. Readiness changes colours only, never the size or
    // layout.
    Fill(image, Disc(18, 18, 13), ready ? kGold : kGrey);
    Canvas(image).TextCentred("$", 0, 0, 36, 36, 3, ready ? Rgba8{150, 100, 10, 255} : Rgba8{70, 72, 78, 255});
    return image;
}

Image HalfLength(int minutes) {
    Image image(160, 40);
    Fill(image, RoundedRect(0, 0, 160, 40, 10), {16, 40, 80, 255});
    // The number and the unit are separate words because the font has no space to put between
    // them.
    Words(image, {std::to_string(minutes), "MIN"}, 4, kWhite);
    return image;
}

Image ExitPanel() { return FramedBox(260, 80, {24, 34, 62, 255}, 4, {200, 210, 230, 255}); }

// A day tile of the login award: its colour by award kind, an emblem, and greyed with a green
// band once collected.
Image Tile(Rgba8 colour, const Shape& emblem, bool collected) {
    Image image(96, 136);
    // Once collected, the given colour is no longer used, so collected tiles differ from one
    // another only by their emblem.
    const Rgba8 fill = collected ? Rgba8{205, 210, 215, 255} : colour;
    Fill(image, RoundedRect(0, 0, 96, 136, 12), collected ? Rgba8{90, 180, 90, 255} : kRim);
    Fill(image, RoundedRect(4, 4, 92, 132, 9), fill);
    Fill(image, Disc(48, 68, 27), collected ? Rgba8{170, 176, 182, 255} : Darker(colour));
    // The emblem must come last, as each fill covers part of the one before: rim, face, disc,
    // emblem.
    Fill(image, emblem, collected ? Rgba8{120, 126, 132, 255} : kWhite);
    return image;
}

// A tick: a short stroke down to the right, a long one up to the right.
Image Tick() {
    Image image(44, 44);
    Fill(image, Disc(22, 22, 21), {40, 160, 72, 255});
    const Shape stroke = [](float x, float y) {
        // Zero on the line through (12, 22) that falls to the right, since y grows downwards.
        const float shortStroke = std::abs((y - 22.0f) - (x - 12.0f));
        // Zero on the line through (19, 30) that rises to the right. The strokes cross at (19.5,
        // 29.5), and their x ranges overlap from 18 to 20 so that the corner has no gap.
        const float longStroke = std::abs((y - 30.0f) + (x - 19.0f));
        return (x >= 11 && x <= 20 && shortStroke < 3.0f) || (x >= 18 && x <= 34 && longStroke < 3.0f);
    };
    Fill(image, stroke, kWhite);
    return image;
}

// Takes the image by value, so a freshly drawn button can be passed straight in, lettered and
// handed back.
Image Labelled(Image image, const std::vector<std::string>& words, Rgba8 colour) {
    Words(image, words, 3, colour);
    return image;
}

Image Close(bool pressed) {
    Image image = Button(44, 44, {180, 50, 50, 255}, pressed);
    const Shape cross = Cross(20, 2.5f);
    // The cross is defined from its own corner at (0, 0). Subtracting 12 moves it to 12 to 32, the
    // middle of the 44 pixel button.
    Fill(image, [cross](float x, float y) { return cross(x - 12, y - 12); }, kWhite);
    return image;
}

Image Plate(const std::vector<std::string>& words, Rgba8 fill, Rgba8 ink) {
    Image image(260, 60);
    Fill(image, RoundedRect(0, 0, 260, 60, 14), kRim);
    // Inset by 4 with a radius 3 smaller, the same rim proportions as Button.
    Fill(image, RoundedRect(4, 4, 256, 56, 11), fill);
    Words(image, words, 3, ink);
    return image;
}

}  // namespace

void AddMenuArt(ArtCatalogue& catalogue) {
    // Entries hold functions, and nothing is drawn here. These colours are locals, so the lambdas
    // copy them with [=]; a reference would dangle once this function has returned.
    const Rgba8 side{30, 110, 150, 255}, offer{250, 190, 40, 255}, movie{110, 60, 160, 255};
    catalogue.push_back({"UI/MainMenu/bt_Side", [=] { return Button(200, 56, side, false); }});
    catalogue.push_back({"UI/MainMenu/bt_SidePressed", [=] { return Button(200, 56, side, true); }});
    catalogue.push_back({"UI/MainMenu/bt_LimitedBuy", [=] { return Button(200, 56, offer, false); }});
    catalogue.push_back({"UI/MainMenu/bt_LimitedBuyPressed", [=] { return Button(200, 56, offer, true); }});
    catalogue.push_back({"UI/MainMenu/bt_Movie", [=] { return Button(240, 56, movie, false); }});
    catalogue.push_back({"UI/MainMenu/bt_MoviePressed", [=] { return Button(240, 56, movie, true); }});
    catalogue.push_back({"UI/MainMenu/MovieReady", [] { return Movie(true); }});
    catalogue.push_back({"UI/MainMenu/MovieNotReady", [] { return Movie(false); }});
    catalogue.push_back({"UI/MainMenu/GoldReady", [] { return Coin(true); }});
    catalogue.push_back({"UI/MainMenu/GoldNotReady", [] { return Coin(false); }});
    catalogue.push_back({"UI/MainMenu/NewPoint", [] { return Dot(20, {220, 40, 40, 255}); }});
    catalogue.push_back({"UI/MainMenu/Dim", [] { return Plain(4, 4, {0, 0, 0, 150}); }});

    catalogue.push_back({"UI/Options/ArrowLeft", [] { return Arrow(false, false); }});
    catalogue.push_back({"UI/Options/ArrowLeftPressed", [] { return Arrow(false, true); }});
    catalogue.push_back({"UI/Options/ArrowRight", [] { return Arrow(true, false); }});
    catalogue.push_back({"UI/Options/ArrowRightPressed", [] { return Arrow(true, true); }});
    // The half lengths 0 to 6 of a 240, 360, 480, 600, 720, 960 or 1200 s match.
    constexpr std::array<int, 7> kHalfMinutes = {2, 3, 4, 5, 6, 8, 10};
    // The position in the array becomes the number in the path, so the order must stay:
    // HalfLength0 shows 2 minutes (240 s is two halves of 120 s) and HalfLength6 shows 10. The
    // minutes are copied into each lambda.
    for (std::size_t i = 0; i < kHalfMinutes.size(); ++i)
        catalogue.push_back({"UI/Options/HalfLength" + std::to_string(i), [m = kHalfMinutes[i]] { return HalfLength(m); }});
    catalogue.push_back({"UI/Options/ResetButton", [] { return Button(170, 48, {180, 60, 50, 255}, false); }});
    catalogue.push_back({"UI/Options/ResetButtonPressed", [] { return Button(170, 48, {180, 60, 50, 255}, true); }});
    catalogue.push_back({"UI/Options/BackButton", [] { return Button(96, 44, {90, 96, 110, 255}, false); }});
    catalogue.push_back({"UI/Options/BackButtonPressed", [] { return Button(96, 44, {90, 96, 110, 255}, true); }});
    catalogue.push_back({"UI/Options/Cover", [] { return Plain(4, 4, {10, 14, 24, 170}); }});
    // Alpha 0 makes it fully transparent.
    catalogue.push_back({"UI/Options/Invisible", [] { return Plain(4, 4, {255, 255, 255, 0}); }});

    catalogue.push_back({"UI/ExitTheGame/Panel", ExitPanel});

    // One colour per award kind, used by both of its tiles; the collected one receives it too but
    // paints in greys.
    const Rgba8 coins{220, 150, 30, 255}, points{40, 140, 200, 255}, player{60, 150, 80, 255}, star{150, 70, 170, 255};
    catalogue.push_back({"UI/LoginAward/Coins", [=] { return Tile(coins, CoinEmblem(), false); }});
    catalogue.push_back({"UI/LoginAward/CoinsGot", [=] { return Tile(coins, CoinEmblem(), true); }});
    catalogue.push_back({"UI/LoginAward/Points", [=] { return Tile(points, PointsEmblem(), false); }});
    catalogue.push_back({"UI/LoginAward/PointsGot", [=] { return Tile(points, PointsEmblem(), true); }});
    catalogue.push_back({"UI/LoginAward/Player", [=] { return Tile(player, PlayerEmblem(), false); }});
    catalogue.push_back({"UI/LoginAward/PlayerGot", [=] { return Tile(player, PlayerEmblem(), true); }});
    catalogue.push_back({"UI/LoginAward/Star", [=] { return Tile(star, StarEmblem(), false); }});
    catalogue.push_back({"UI/LoginAward/StarGot", [=] { return Tile(star, StarEmblem(), true); }});
    catalogue.push_back({"UI/LoginAward/Right", Tick});
    catalogue.push_back({"UI/LoginAward/Collect", [] { return Labelled(Button(180, 52, {40, 160, 72, 255}, false), {"COLLECT"}, kWhite); }});
    // The same size as the Collect button, with a longer word: nine letters at size 3 take 105 of
    // the 180 pixels.
    catalogue.push_back({"UI/LoginAward/Collected", [] { return Labelled(Button(180, 52, kGrey, false), {"COLLECTED"}, kWhite); }});
    catalogue.push_back({"UI/LoginAward/Close", [] { return Close(false); }});
    catalogue.push_back({"UI/LoginAward/ClosePressed", [] { return Close(true); }});

    // The amount is part of the picture, so showing another one takes another picture.
    catalogue.push_back({"UI/LimitedTimeBuy/OnOffer", [] { return Plate({"55", "POINTS"}, kGold, kInk); }});
    // The longest line here: four words and three gaps take 195 of the 260 pixels.
    catalogue.push_back({"UI/LimitedTimeBuy/Over", [] { return Plate({"NO", "LONGER", "ON", "OFFER"}, kGrey, kWhite); }});
    catalogue.push_back({"UI/LimitedTimeBuy/Buy", [=] { return Button(180, 52, offer, false); }});
    catalogue.push_back({"UI/LimitedTimeBuy/BuyPressed", [=] { return Button(180, 52, offer, true); }});
}

}  // namespace placeholder_art
