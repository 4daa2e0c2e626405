/*
 * Adds two button pictures and a checkerboard under test paths, as functions that draw when
 * called.
 */
#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/PlaceholderArt.h"

namespace placeholder_art {

namespace {

engine::Image DrawButton(engine::Rgba8 face, engine::Rgba8 border) {
    engine::Image image(128, 64, face);
    Canvas(image).Frame(0, 0, image.width, image.height, 4, border);
    return image;
}

engine::Image DrawChecker() {
    engine::Image image(64, 64);
    Canvas(image).Checker(8, {255, 255, 255, 255}, {96, 96, 96, 255});
    return image;
}

}  // namespace

void AddTestTextures(ArtCatalogue& catalogue) {
    // DrawButton needs its colours, so a lambda without arguments wraps it; both states share the
    // border and differ only in the face. DrawChecker takes no arguments and goes in directly.
    catalogue.push_back({"UI/Test/Button", [] { return DrawButton({40, 90, 200, 255}, {230, 230, 230, 255}); }});
    catalogue.push_back({"UI/Test/ButtonPressed", [] { return DrawButton({20, 45, 120, 255}, {230, 230, 230, 255}); }});
    catalogue.push_back({"Texture/Test/Checker", DrawChecker});
}

}  // namespace placeholder_art
