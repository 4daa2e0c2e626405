// The pictures of the match presentation: the fade overlay, the ground arrows, the name label
// with its line badges and pointer, the pass-power bar, the offside line and the mini-map.
#include <algorithm>
#include <cmath>
#include <functional>

#include "game/match/presentation/PresentationArtPaths.h"
#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/ColourShades.h"
#include "tools/placeholder-art/PlaceholderArt.h"

namespace placeholder_art {

namespace {

namespace Paths = PresentationArtPaths;
using engine::Image;
using engine::Rgba8;

// Whether a point (in pixels, y down) lies inside a shape.
using Shape = std::function<bool(float x, float y)>;

constexpr int kSamples = 4;
constexpr Rgba8 kLabelBlue{22, 32, 58, 215};
constexpr Rgba8 kLabelEdge{205, 215, 235, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// How much of the pixel the shape covers, 0 to 1, by sampling it 4 × 4 times.
float Coverage(const Shape& shape, int x, int y) {
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
            if (shape(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                      static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples))
                ++inside;
    return static_cast<float>(inside) / (kSamples * kSamples);
}

// Paints the shape over what is there with smooth edges. Pixels the picture leaves clear take
// the shape's colour at no opacity, so filtering at the edges shows no dark fringe.
void Fill(Image& image, const Shape& shape, Rgba8 colour) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float cover = Coverage(shape, x, y);
            const Rgba8 below = image.At(x, y);
            if (cover <= 0.0f) {
                if (below.a == 0) image.Set(x, y, {colour.r, colour.g, colour.b, 0});
                continue;
            }
            const float a = cover * static_cast<float>(colour.a) / 255.0f;
            const float keep = static_cast<float>(below.a) / 255.0f * (1.0f - a);
            const float out = a + keep;
            const auto mix = [&](uint8_t top, uint8_t under) {
                return static_cast<uint8_t>(std::lround((static_cast<float>(top) * a + static_cast<float>(under) * keep) / out));
            };
            image.Set(x, y, {mix(colour.r, below.r), mix(colour.g, below.g), mix(colour.b, below.b),
                             static_cast<uint8_t>(std::lround(out * 255.0f))});
        }
}

Shape Disc(float cx, float cy, float radius) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}

Shape RoundedRect(float left, float top, float right, float bottom, float radius) {
    return [=](float x, float y) {
        const float dx = std::max({left + radius - x, 0.0f, x - (right - radius)});
        const float dy = std::max({top + radius - y, 0.0f, y - (bottom - radius)});
        return x >= left && x <= right && y >= top && y <= bottom && dx * dx + dy * dy <= radius * radius;
    };
}

// Inside the triangle of the three corners (either winding).
Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        const auto side = [&](float x1, float y1, float x2, float y2) { return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1); };
        const float s1 = side(ax, ay, bx, by), s2 = side(bx, by, cx, cy), s3 = side(cx, cy, ax, ay);
        return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    };
}

Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) || b(x, y); };
}

// The shape grown by `by` pixels, for an outline drawn under it.
Shape Grown(const Shape& shape, float by) {
    return [=](float x, float y) {
        for (const float dx : {-by, 0.0f, by})
            for (const float dy : {-by, 0.0f, by})
                if (shape(x + dx, y + dy)) return true;
        return false;
    };
}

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

// Solid, so that a bar of any width looks the same: amber with a lighter top.
Image PassBar() {
    Image image(120, 10, {250, 190, 30, 255});
    Canvas(image).FillRect(0, 0, 120, 3, {255, 230, 120, 255});
    return image;
}

Image PassBarFrame() {
    Image image(124, 14, {0, 0, 0, 150});
    Canvas(image).Frame(0, 0, 124, 14, 1, {230, 230, 230, 255});
    return image;
}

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
}

}  // namespace placeholder_art
