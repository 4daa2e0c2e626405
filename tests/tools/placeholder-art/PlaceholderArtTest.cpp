#include "tools/placeholder-art/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/render/PngCodec.h"
#include "tools/placeholder-art/Canvas.h"

namespace placeholder_art {
namespace {

engine::Image Draw(const std::string& path) {
    for (const PlaceholderArt& art : AllPlaceholderArt())
        if (art.path == path) return art.draw();
    ADD_FAILURE() << path << " is not in the catalogue";
    return {};
}

// The pixels of the atlas that a texture offset shows through a 5 × 6 cell window, with texture
// coordinates from the lower-left corner repeating outside 0 to 1.
engine::Image CellAtOffset(const engine::Image& atlas, float u, float v) {
    const int cellWidth = atlas.width / 5, cellHeight = atlas.height / 6;
    const float wrappedV = v - std::floor(v);
    const int left = static_cast<int>(std::lround(u * static_cast<float>(atlas.width)));
    const int top = atlas.height - static_cast<int>(std::lround(wrappedV * static_cast<float>(atlas.height))) - cellHeight;
    engine::Image cell(cellWidth, cellHeight);
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < cellWidth; ++x) cell.Set(x, y, atlas.At(left + x, top + y));
    return cell;
}

TEST(PlaceholderArt, EveryPathIsUniqueAndEveryPictureHasPixels) {
    std::set<std::string> paths;
    for (const PlaceholderArt& art : AllPlaceholderArt()) {
        EXPECT_TRUE(paths.insert(art.path).second) << art.path;
        const engine::Image image = art.draw();
        EXPECT_GT(image.width, 0) << art.path;
        EXPECT_EQ(image.rgba.size(), static_cast<size_t>(image.width * image.height * 4)) << art.path;
    }
}

// The tool writes the same pictures on every run, so a build that changes no drawing rewrites none.
TEST(PlaceholderArt, DrawingAgainGivesTheSameBytes) {
    const ArtCatalogue first = AllPlaceholderArt(), second = AllPlaceholderArt();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].path, second[i].path);
        EXPECT_EQ(engine::PngCodec::Encode(first[i].draw()), engine::PngCodec::Encode(second[i].draw())) << first[i].path;
    }
}

constexpr int kGlyphPixel = 6;  // the atlas's size of one font pixel

// Shirt number n is shown through the offset ((n mod 5) / 5, (5 - n div 5) / 6).
TEST(PlaceholderArt, NumberAtlasShowsEachShirtNumberAtItsOffset) {
    const std::vector<std::pair<std::string, engine::Rgba8>> atlases{
        {"Texture/Number/numberWhite", {255, 255, 255, 255}},
        {"Texture/Number/numberBlack", {0, 0, 0, 255}},
    };
    for (const auto& [path, ink] : atlases) {
        const engine::Image atlas = Draw(path);
        ASSERT_EQ(atlas.width * 6, atlas.height * 5) << path;
        for (int n = 1; n <= 30; ++n) {
            const engine::Image shown = CellAtOffset(atlas, static_cast<float>(n % 5) / 5, static_cast<float>(5 - n / 5) / 6);
            engine::Image expected(shown.width, shown.height);
            Canvas(expected).TextCentred(std::to_string(n), 0, 0, shown.width, shown.height, kGlyphPixel, ink);
            EXPECT_EQ(shown, expected) << path << " number " << n;
        }
    }
}

}  // namespace
}  // namespace placeholder_art
