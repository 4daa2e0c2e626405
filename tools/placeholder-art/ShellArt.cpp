// The pictures of the loading curtain, the loading spinner, the menu background and the stand-in
// main menu's button.
#include <cmath>
#include <numbers>

#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/ColourShades.h"
#include "tools/placeholder-art/PlaceholderArt.h"

namespace placeholder_art {

namespace {

// Full-screen pictures are drawn at half the 800 x 480 reference screen and stretched.
constexpr int kScreenWidth = 400;
constexpr int kScreenHeight = 240;

constexpr engine::Rgba8 kChalk{235, 240, 235, 255};

float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

// A pitch seen from above: mown stripes, the halfway line and the centre circle, shaded darker
// towards the edges.
engine::Image DrawPitch(engine::Rgba8 grass, float lineStrength) {
    engine::Image image(kScreenWidth, kScreenHeight);
    const float cx = kScreenWidth / 2.0f, cy = kScreenHeight / 2.0f;
    Canvas(image).Paint([=](int x, int y) {
        const bool lightStripe = (x / 40) % 2 == 0;
        const float edge = Distance(static_cast<float>(x), static_cast<float>(y), cx, cy) / Distance(0, 0, cx, cy);
        engine::Rgba8 colour = Shaded(grass, (lightStripe ? 1.08f : 0.94f) * (1.0f - 0.45f * edge * edge));
        const float circle = std::abs(Distance(static_cast<float>(x), static_cast<float>(y), cx, cy) - 46.0f);
        if (std::abs(x + 0.5f - cx) < 1.0f || circle < 1.0f) {
            const auto mix = [lineStrength](uint8_t from, uint8_t to) {
                return static_cast<uint8_t>(from + (to - from) * lineStrength);
            };
            colour = {mix(colour.r, kChalk.r), mix(colour.g, kChalk.g), mix(colour.b, kChalk.b), 255};
        }
        return colour;
    });
    return image;
}

// The curtain: a dark pitch, "LOADING" under the centre circle.
engine::Image DrawLoadingBackground() {
    engine::Image image = DrawPitch({24, 52, 40, 255}, 0.25f);
    Canvas(image).TextCentred("LOADING", 0, 180, kScreenWidth, 30, 3, {200, 210, 200, 255});
    return image;
}

// Eight dots round a ring, fading one after the other.
engine::Image DrawSpinner() {
    constexpr int kSize = 64;
    constexpr int kDots = 8;
    engine::Image image(kSize, kSize);
    Canvas(image).Paint([](int x, int y) -> std::optional<engine::Rgba8> {
        for (int dot = 0; dot < kDots; ++dot) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(dot) / kDots;
            const float dx = kSize / 2.0f + 22.0f * std::cos(angle), dy = kSize / 2.0f + 22.0f * std::sin(angle);
            if (Distance(x + 0.5f, y + 0.5f, dx, dy) <= 6.0f) {
                const auto alpha = static_cast<uint8_t>(255 - dot * 26);
                return engine::Rgba8{255, 255, 255, alpha};
            }
        }
        return std::nullopt;
    });
    return image;
}

engine::Image DrawMenuButton() {
    engine::Image image(240, 72, {30, 84, 170, 255});
    Canvas canvas(image);
    canvas.FillRect(0, 0, image.width, image.height / 2, {48, 108, 200, 255});
    canvas.Frame(0, 0, image.width, image.height, 4, {235, 235, 240, 255});
    return image;
}

}  // namespace

void AddShellArt(ArtCatalogue& catalogue) {
    catalogue.push_back({"UI/GameLoading/LoadingBackground", DrawLoadingBackground});
    catalogue.push_back({"UI/GameLoading/LoadingSpiraling", DrawSpinner});
    catalogue.push_back({"UI/MainMenu/MenuBackground", [] { return DrawPitch({46, 122, 58, 255}, 0.8f); }});
    catalogue.push_back({"UI/MainMenu/bt_League", DrawMenuButton});
}

}  // namespace placeholder_art
