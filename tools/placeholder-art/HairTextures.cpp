#include <array>

#include "game/data/ResourcesName.h"
#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/ColourShades.h"
#include "tools/placeholder-art/PlaceholderArt.h"

namespace placeholder_art {

namespace {

constexpr int kSize = 64;

// Black, browns, auburn, ginger, blonds and grey.
constexpr std::array<engine::Rgba8, ResourcesName::TextureHairNumber> kHairColours{{
    {25, 20, 20, 255},    {60, 40, 25, 255},    {100, 65, 35, 255},   {130, 80, 45, 255},   {150, 60, 30, 255},
    {200, 110, 50, 255},  {170, 135, 80, 255},  {225, 195, 120, 255}, {150, 150, 150, 255}, {235, 225, 200, 255},
}};

// Hair of one colour with darker and lighter strands that shift every few rows, so the texture
// reads as hair rather than a flat fill.
engine::Image DrawHair(engine::Rgba8 colour) {
    engine::Image image(kSize, kSize);
    const engine::Rgba8 dark = Shaded(colour, 0.7f), light = Shaded(colour, 1.25f);
    Canvas(image).Paint([=](int x, int y) {
        const int strand = (x + (y / 6) * 2) % 7;
        return strand == 0 ? dark : strand == 3 ? light : colour;
    });
    return image;
}

}  // namespace

void AddHairTextures(ArtCatalogue& catalogue) {
    for (size_t i = 0; i < kHairColours.size(); ++i)
        catalogue.push_back({ResourcesName::TextureHairString[i], [i] { return DrawHair(kHairColours[i]); }});
}

}  // namespace placeholder_art
