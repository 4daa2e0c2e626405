// The club screens' pictures: the Store's tab looks, the six card backgrounds, the coin and point
// icons, the coin and point packs, the Buy button and the rewarded video's two looks; the transfer
// rows' backgrounds, grade marks and position-group tags; the player panel's bars and the card count's badge.
#include <array>
#include <string>

#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/Shapes.h"

namespace placeholder_art {

namespace {

constexpr engine::Rgba8 kWhite{240, 244, 240, 255};
constexpr engine::Rgba8 kGold{255, 205, 60, 255};
// Shared by the gem and the frame of the point pack, so the two keep matching; kGold does the same
// for the coin and its pack.
constexpr engine::Rgba8 kPointBlue{90, 200, 255, 255};

engine::Image DrawTab(bool selected) {
    return selected ? FramedBox(128, 40, {40, 120, 210, 255}, 3, kWhite) : FramedBox(128, 40, {20, 40, 70, 220}, 2, {110, 130, 170, 255});
}

// One colour per attribute: pace, shooting, passing, defending, physical, GK.
constexpr std::array<engine::Rgba8, 6> kAttributeColours = {{{200, 70, 50, 255},
                                                            {210, 140, 30, 255},
                                                            {60, 150, 70, 255},
                                                            {50, 90, 180, 255},
                                                            {130, 70, 170, 255},
                                                            {40, 150, 160, 255}}};

engine::Image DrawCard(engine::Rgba8 colour) {
    engine::Image image = FramedBox(192, 48, {20, 30, 50, 230}, 3, colour);
    // The strip fills the left inner edge of the frame: it starts at 3, past the border, and 48
    // less two borders of 3 leaves a height of 42.
    Canvas(image).FillRect(3, 3, 10, 42, colour);
    return image;
}

// Two discs on one centre, the darker first so that it stays visible as a rim. Size 32 gives a rim
// radius of 15, one pixel short of the edge, and a gold face of radius 11.52.
engine::Image DrawCoin(int size) {
    engine::Image image(size, size);
    const float half = static_cast<float>(size) / 2.0f;
    Fill(image, Disc(half, half, half - 1.0f), {200, 150, 30, 255});
    Fill(image, Disc(half, half, half * 0.72f), kGold);
    return image;
}

engine::Image DrawPoint(int size) {
    engine::Image image(size, size);
    const float s = static_cast<float>(size);
    // Two triangles back to back on the middle row make a diamond. For size 32 the corners are
    // (16, 1), (31, 16), (16, 31) and (1, 16), and the white disc on top has a radius of 5.76.
    Fill(image, Union(Triangle(s / 2, 1, s - 1, s / 2, 1, s / 2), Triangle(1, s / 2, s - 1, s / 2, s / 2, s - 1)), kPointBlue);
    Fill(image, Disc(s / 2, s / 2, s * 0.18f), kWhite);
    return image;
}

// A pack: a box with a heap of coins or a gem.
engine::Image DrawPack(bool points) {
    engine::Image image = FramedBox(96, 96, {24, 40, 72, 235}, 3, points ? kPointBlue : kGold);
    const engine::Image icon = points ? DrawPoint(48) : DrawCoin(48);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x)
            if (icon.At(x, y).a > 0) image.Set(x + 24, y + 14, icon.At(x, y));
    return image;
}

engine::Image DrawBuy() {
    engine::Image image = FramedBox(64, 28, {50, 160, 70, 255}, 2, kWhite);
    Canvas(image).TextCentred("BUY", 0, 0, 64, 28, 2, kWhite);
    return image;
}

// The video button: a play mark on a box, bright when a video is ready, grey when not.
engine::Image DrawMovie(bool ready) {
    // The colour type is spelled out because a bare braced list cannot be an operand of the
    // conditional operator.
    engine::Image image = FramedBox(160, 56, ready ? engine::Rgba8{170, 60, 50, 255} : engine::Rgba8{70, 70, 75, 255}, 3,
                                    ready ? kWhite : engine::Rgba8{140, 140, 140, 255});
    Fill(image, Triangle(16, 14, 16, 42, 40, 28), ready ? kWhite : engine::Rgba8{150, 150, 150, 255});
    return image;
}

// Takes the image by value and changes that copy, so the result has the same size and outline as
// the picture passed in.
engine::Image Greyed(engine::Image image) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const engine::Rgba8 p = image.At(x, y);
            // The channels are added as int, so a sum up to 765 does not wrap before the division.
            // kGold gives (255 + 205 + 60) / 3 = 173. Alpha is carried over, which keeps the
            // transparent surround transparent.
            const auto grey = static_cast<uint8_t>((p.r + p.g + p.b) / 3);
            image.Set(x, y, {grey, grey, grey, p.a});
        }
    return image;
}

engine::Image DrawRow(engine::Rgba8 fill, engine::Rgba8 frame) { return FramedBox(256, 32, fill, 2, frame); }

// Grades 0 to 4: grey, green, blue, purple, gold.
constexpr std::array<engine::Rgba8, 5> kGradeColours = {{{130, 130, 130, 255},
                                                        {60, 170, 80, 255},
                                                        {50, 110, 210, 255},
                                                        {150, 70, 200, 255},
                                                        {235, 180, 40, 255}}};
// Position groups: attack, midfield, defence, keeper.
constexpr std::array<engine::Rgba8, 4> kStandColours = {{{220, 60, 50, 255}, {60, 170, 80, 255}, {50, 110, 210, 255}, {235, 180, 40, 255}}};

// The discs must go from large to small, as each covers the middle of the one before. Radii 13, 9
// and 5 leave a coloured ring, a dark ring and a coloured dot.
engine::Image DrawGrade(engine::Rgba8 colour) {
    engine::Image image(28, 28);
    Fill(image, Disc(14, 14, 13), colour);
    Fill(image, Disc(14, 14, 9), {20, 30, 50, 255});
    Fill(image, Disc(14, 14, 5), colour);
    return image;
}

engine::Image DrawSolid(int width, int height, engine::Rgba8 colour) { return engine::Image(width, height, colour); }

}  // namespace

// Pairs each picture's name with a function that draws it. The functions are kept after this one
// returns, so the loops capture their index by value; a reference to it would be left dangling.
void AddClubArt(ArtCatalogue& catalogue) {
    catalogue.push_back({"UI/Store/Tab", [] { return DrawTab(false); }});
    catalogue.push_back({"UI/Store/TabSelected", [] { return DrawTab(true); }});
    // The order must follow kAttributeColours, as one index serves both arrays: entry 3 joins
    // CardDefending to {50, 90, 180}. A name added here needs a colour there, or the index runs
    // past its end.
    static constexpr std::array<const char*, 6> kCards = {"UI/Store/CardPace",      "UI/Store/CardShooting",
                                                          "UI/Store/CardPassing",   "UI/Store/CardDefending",
                                                          "UI/Store/CardPhysical",  "UI/Store/CardGK"};
    for (size_t i = 0; i < kCards.size(); ++i)
        catalogue.push_back({kCards[i], [i] { return DrawCard(kAttributeColours[i]); }});
    catalogue.push_back({"UI/Store/Coin", [] { return DrawCoin(32); }});
    catalogue.push_back({"UI/Store/Point", [] { return DrawPoint(32); }});
    catalogue.push_back({"UI/Store/CoinPack", [] { return DrawPack(false); }});
    catalogue.push_back({"UI/Store/PointPack", [] { return DrawPack(true); }});
    catalogue.push_back({"UI/Store/bt_Buy", DrawBuy});
    catalogue.push_back({"UI/Store/Movie", [] { return DrawMovie(true); }});
    catalogue.push_back({"UI/Store/MovieOff", [] { return DrawMovie(false); }});
    catalogue.push_back({"UI/Store/MovieCoin", [] { return DrawCoin(32); }});
    // Greying the finished coin, rather than drawing another, means a change to DrawCoin reaches
    // both looks.
    catalogue.push_back({"UI/Store/MovieCoinOff", [] { return Greyed(DrawCoin(32)); }});
    catalogue.push_back({"UI/Store/MoviePoint", [] { return DrawPoint(32); }});
    catalogue.push_back({"UI/Store/MoviePointOff", [] { return Greyed(DrawPoint(32)); }});
    // Row and RowGrey share a frame and differ in their fill alone, both slightly see-through at
    // alpha 235; the chosen row is opaque.
    catalogue.push_back({"UI/Transfers/Row", [] { return DrawRow({22, 36, 62, 235}, {70, 90, 130, 255}); }});
    catalogue.push_back({"UI/Transfers/RowGrey", [] { return DrawRow({40, 50, 70, 235}, {70, 90, 130, 255}); }});
    catalogue.push_back({"UI/Transfers/RowChosen", [] { return DrawRow({250, 215, 90, 255}, kWhite); }});
    // The array's length sets how many pictures there are, and the position is the number in the
    // name: Grade4 is the gold one. A colour put in the middle would shift the names after it.
    for (size_t g = 0; g < kGradeColours.size(); ++g)
        catalogue.push_back({"UI/Transfers/Grade" + std::to_string(g), [g] { return DrawGrade(kGradeColours[g]); }});
    // Numbered like the grades, so Stand0 is the attack colour and Stand3 the keeper's. The tags
    // are 32 pixels high, the same as the row pictures.
    for (size_t t = 0; t < kStandColours.size(); ++t)
        catalogue.push_back({"UI/Transfers/Stand" + std::to_string(t), [t] { return DrawSolid(8, 32, kStandColours[t]); }});
    // The back, the bar and the highest mark are all 64 by 8 pixels, so they match when drawn to
    // the same rectangle; change their sizes together.
    catalogue.push_back({"UI/Training/BarBack", [] { return DrawSolid(64, 8, {30, 40, 60, 255}); }});
    catalogue.push_back({"UI/Training/Bar", [] { return DrawSolid(64, 8, {80, 200, 110, 255}); }});
    // The badge borrows the grade mark's rings, so a change to DrawGrade alters it as well.
    catalogue.push_back({"UI/Training/CountBadge", [] { return DrawGrade({220, 60, 50, 255}); }});
    catalogue.push_back({"UI/Training/BarHighest", [] { return DrawSolid(64, 8, {110, 120, 140, 255}); }});
}

}  // namespace placeholder_art
