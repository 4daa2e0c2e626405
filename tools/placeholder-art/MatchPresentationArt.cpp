// The pictures of the match presentation: the fade overlay, the ground arrows, the name label
// with its line badges and pointer, the pass-power bar, the offside line, the mini-map and the
// penalty marker of the user's keeper.
#include <cmath>

#include "game/behaviours/goalkeeper/GoalKeeperHandsArt.h"
#include "game/match/presentation/PresentationArtPaths.h"
#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/ColourShades.h"
#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/Shapes.h"

namespace placeholder_art {

namespace {

namespace Paths = PresentationArtPaths;
using engine::Image;
using engine::Rgba8;

constexpr Rgba8 kLabelBlue{22, 32, 58, 215};
constexpr Rgba8 kLabelEdge{205, 215, 235, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

Image Overlay() { return Image(4, 4, {0, 0, 0, 128}); }

// An arrow pointing to the picture's top: a head and a shaft, or for a sprint two chevrons and a
// shorter shaft, in the colour over a dark outline.
Image Arrow(bool sprint) {
    constexpr int kWidth = 60, kHeight = 100;
    Image image(kWidth, kHeight);
    const float w = kWidth, h = kHeight;
    Shape arrow = Union(Triangle(w / 2, 3, w - 4, h * 0.42f, 4, h * 0.42f), RoundedRect(w * 0.36f, h * 0.38f, w * 0.64f, h - 4, 3));
    if (sprint) arrow = Union(arrow, Triangle(w / 2, h * 0.3f, w - 4, h * 0.68f, 4, h * 0.68f));
    Fill(image, Grown(arrow, 2.5f), {30, 30, 30, 200});
    Fill(image, arrow, sprint ? Rgba8{255, 105, 35, 245} : Rgba8{255, 235, 110, 240});
    return image;
}

// A badge: a disc of the line's colour with its letter.
Image Badge(Rgba8 colour, const char* letter) {
    constexpr int kSide = 32;
    Image image(kSide, kSide);
    Fill(image, Disc(16, 16, 15.5f), kWhite);
    Fill(image, Disc(16, 16, 13.5f), colour);
    Canvas(image).TextCentred(letter, 0, 0, kSide, kSide, 4, kWhite);
    return image;
}

Image NameBackground() {
    Image image(200, 28);
    Fill(image, RoundedRect(0, 0, 200, 28, 7), kLabelEdge);
    Fill(image, RoundedRect(2, 2, 198, 26, 5), kLabelBlue);
    return image;
}

Image NamePointer() {
    Image image(16, 10);
    Fill(image, Triangle(0, 0, 16, 0, 8, 10), kLabelEdge);
    Fill(image, Triangle(3, 0, 13, 0, 8, 6.5f), kLabelBlue);
    return image;
}

// Amber with a lighter top.
Image PassBar() { return LitBar(120, 10, {250, 190, 30, 255}, 3, {255, 230, 120, 255}); }

Image PassBarFrame() { return FramedBox(124, 14, {0, 0, 0, 150}, 1, {230, 230, 230, 255}); }

// One tile of the dashed line; the line repeats it along its length.
Image OffsideLine() {
    Image image(32, 8);
    Canvas(image).FillRect(0, 0, 24, 8, {255, 225, 40, 255});
    return image;
}

// The pitch from above, its length across the picture: grass in bands, the touchlines and goal
// lines, the halfway line with the centre circle, both penalty and goal areas.
Image MiniMap() {
    constexpr int kWidth = 200, kHeight = 118;
    constexpr float kMetre = kWidth / 105.11f;
    Image image(kWidth, kHeight);
    Canvas canvas(image);
    canvas.Paint([](int x, int) { return (x / 20) % 2 == 0 ? Rgba8{46, 128, 56, 190} : Rgba8{40, 116, 50, 190}; });
    const Rgba8 line{240, 250, 240, 220};
    canvas.Frame(0, 0, kWidth, kHeight, 2, line);
    canvas.FillRect(kWidth / 2 - 1, 0, 2, kHeight, line);
    const float cx = kWidth / 2.0f, cy = kHeight / 2.0f, r = 9.15f * kMetre;
    Fill(image, [=](float x, float y) {
        const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        return d >= r - 1.0f && d <= r + 0.5f;
    }, line);
    const auto box = [&](float depth, float width) {
        const int d = static_cast<int>(std::lround(depth * kMetre));
        const int w = static_cast<int>(std::lround(width * kMetre * kHeight / (68.13f * kMetre)));
        canvas.Frame(0, (kHeight - w) / 2, d, w, 2, line);
        canvas.Frame(kWidth - d, (kHeight - w) / 2, d, w, 2, line);
    };
    box(16.5f, 40.3f);
    box(5.5f, 18.3f);
    return image;
}

// A marker: a disc in the colour ringed in the ring colour.
Image Marker(Rgba8 colour, Rgba8 ring) {
    Image image(16, 16);
    Fill(image, Disc(8, 8, 7.5f), ring);
    Fill(image, Disc(8, 8, 5.5f), colour);
    return image;
}

// The keeper's glove, fingers up, in bright green over a dark outline.
Image KeeperGlove() {
    constexpr int kSide = 64;
    Image image(kSide, kSide);
    Shape glove = RoundedRect(16, 28, 48, 58, 8);
    for (int finger = 0; finger < 4; ++finger) {
        const float left = 16.0f + 8.0f * static_cast<float>(finger);
        const float top = finger == 1 || finger == 2 ? 6.0f : 10.0f;
        glove = Union(glove, RoundedRect(left + 0.5f, top, left + 7.5f, 36, 3.5f));
    }
    glove = Union(glove, RoundedRect(4, 30, 20, 38, 4));
    Fill(image, Grown(glove, 2.5f), {25, 30, 25, 220});
    Fill(image, glove, {120, 235, 70, 245});
    Fill(image, RoundedRect(20, 44, 44, 50, 3), {250, 250, 250, 230});
    return image;
}

}  // namespace

void AddMatchPresentationArt(ArtCatalogue& catalogue) {
    catalogue.push_back({Paths::BlackBackground, Overlay});
    catalogue.push_back({Paths::Arrow, [] { return Arrow(false); }});
    catalogue.push_back({Paths::ArrowSprint, [] { return Arrow(true); }});
    const Rgba8 lines[4] = {{205, 55, 45, 255}, {55, 150, 65, 255}, {45, 95, 195, 255}, {225, 160, 20, 255}};
    const char* letters[4] = {"F", "M", "D", "G"};
    for (size_t i = 0; i < 4; ++i) {
        catalogue.push_back({Paths::Badges[i], [colour = lines[i], letter = letters[i]] { return Badge(colour, letter); }});
    }
    catalogue.push_back({Paths::NameBackground, NameBackground});
    catalogue.push_back({Paths::NamePointer, NamePointer});
    catalogue.push_back({Paths::PassBar, PassBar});
    catalogue.push_back({Paths::PassBarFrame, PassBarFrame});
    catalogue.push_back({Paths::OffsideLine, OffsideLine});
    catalogue.push_back({Paths::MiniMap, MiniMap});
    catalogue.push_back({Paths::MiniMapBlue, [] { return Marker({40, 110, 255, 255}, kWhite); }});
    catalogue.push_back({Paths::MiniMapRed, [] { return Marker({230, 40, 40, 255}, kWhite); }});
    catalogue.push_back({Paths::MiniMapBall, [] { return Marker(kWhite, {20, 20, 20, 255}); }});
    catalogue.push_back({GoalKeeperHandsArt::Picture, KeeperGlove});
}

}  // namespace placeholder_art
