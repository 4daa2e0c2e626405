#include <array>

#include "game/data/ResourcesName.h"
#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/ColourShades.h"
#include "tools/placeholder-art/PlaceholderArt.h"

namespace placeholder_art {

namespace {

constexpr int kSize = 64;

constexpr std::array<engine::Rgba8, ResourcesName::FaceNumber> kSkinTones{{
    {250, 220, 195, 255}, {240, 195, 160, 255}, {225, 175, 130, 255}, {200, 145, 100, 255}, {175, 115, 75, 255},
    {145, 95, 60, 255},   {115, 75, 48, 255},   {88, 58, 38, 255},    {235, 190, 150, 255}, {210, 160, 120, 255},
}};

constexpr std::array<engine::Rgba8, 3> kIrisColours{{{70, 45, 25, 255}, {60, 110, 170, 255}, {70, 120, 60, 255}}};
constexpr engine::Rgba8 kEyeWhite{245, 245, 240, 255};
constexpr engine::Rgba8 kBrowColour{55, 38, 25, 255};
constexpr engine::Rgba8 kLipColour{160, 70, 65, 255};

// A face seen from the front filling the texture: skin, brows, eyes, nose and mouth, and on every
// fourth face a beard. The face number varies the skin tone, the eye colour and the mouth.
engine::Image DrawFace(int face) {
    const engine::Rgba8 skin = kSkinTones[static_cast<size_t>(face)];
    engine::Image image(kSize, kSize, skin);
    Canvas canvas(image);
    if (face % 4 == 3) canvas.FillRect(8, 44, kSize - 16, kSize - 44, Shaded(skin, 0.6f));
    for (const int eyeLeft : {17, 39}) {
        canvas.FillRect(eyeLeft - 1, 20, 10, 2, face % 2 == 0 ? kBrowColour : Shaded(skin, 0.45f));
        canvas.FillRect(eyeLeft, 25, 8, 4, kEyeWhite);
        canvas.FillRect(eyeLeft + 3, 25, 3, 4, kIrisColours[static_cast<size_t>(face) % kIrisColours.size()]);
    }
    canvas.FillRect(29, 30, 6, 10, Shaded(skin, 0.85f));
    const int mouthWidth = 12 + (face % 3) * 3;
    canvas.FillRect((kSize - mouthWidth) / 2, 47, mouthWidth, 3, kLipColour);
    return image;
}

}  // namespace

void AddFaceTextures(ArtCatalogue& catalogue) {
    for (int face = 0; face < ResourcesName::FaceNumber; ++face)
        catalogue.push_back(
            {ResourcesName::TextureFaceString[static_cast<size_t>(face)], [face] { return DrawFace(face); }});
}

}  // namespace placeholder_art
