// The career and cup screens' pictures: the panel behind their boxes, the table's highlight and
// movement marks, the light round the Team Management button, the exclamation mark of a free
// transfer refresh, the group letters, the bracket's lines and the versus mark.
#include <cmath>
#include <string>

#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/Shapes.h"

namespace placeholder_art {

namespace {

constexpr engine::Rgba8 kWhite{240, 244, 240, 255};

engine::Image DrawPanel() { return FramedBox(256, 192, {16, 28, 52, 210}, 5, {120, 150, 200, 255}); }

engine::Image DrawMyTeamBack() { return FramedBox(64, 16, {255, 200, 60, 120}, 2, {255, 215, 70, 255}); }

engine::Image DrawMark(bool up) {
    engine::Image image(16, 16);
    const Shape arrow = up ? Triangle(8, 2, 15, 13, 1, 13) : Triangle(1, 3, 15, 3, 8, 14);
    Fill(image, arrow, up ? engine::Rgba8{70, 210, 90, 255} : engine::Rgba8{230, 70, 60, 255});
    return image;
}

// A short bar, bright in its middle, fading to its ends.
engine::Image DrawLight() {
    engine::Image image(32, 8);
    Canvas(image).Paint([](int x, int) {
        const float fromMiddle = std::abs(static_cast<float>(x) + 0.5f - 16.0f) / 16.0f;
        return engine::Rgba8{255, 240, 150, static_cast<uint8_t>(255.0f * (1.0f - fromMiddle * fromMiddle))};
    });
    return image;
}

engine::Image DrawExclamation() {
    engine::Image image(32, 32);
    Fill(image, Disc(16, 16, 15), {230, 50, 40, 255});
    Fill(image, RoundedRect(13, 6, 19, 20, 2), kWhite);
    Fill(image, Disc(16, 25, 3), kWhite);
    return image;
}

engine::Image DrawLetter(char letter) {
    engine::Image image = FramedBox(44, 44, {30, 84, 170, 255}, 3, kWhite);
    Canvas(image).TextCentred(std::string(1, letter), 0, 0, 44, 44, 4, kWhite);
    return image;
}

// A bracket line from a team (at the top or the bottom of one side) to the next round's place (at
// the other height of the other side): along, across the middle, and along again.
engine::Image DrawStep(bool fromTop, bool fromLeft) {
    constexpr int kSize = 64, kThick = 6, kHalf = kSize / 2;
    engine::Image image(kSize, kSize);
    Canvas canvas(image);
    const int teamY = fromTop ? 0 : kSize - kThick;
    const int nextY = fromTop ? kSize - kThick : 0;
    canvas.FillRect(fromLeft ? 0 : kHalf, teamY, kHalf, kThick, kWhite);
    canvas.FillRect(kHalf - kThick / 2, 0, kThick, kSize, kWhite);
    canvas.FillRect(fromLeft ? kHalf : 0, nextY, kHalf, kThick, kWhite);
    return image;
}

engine::Image DrawVersus() {
    engine::Image image(48, 28);
    Canvas(image).TextCentred("VS", 0, 0, 48, 28, 3, {255, 215, 70, 255});
    return image;
}

}  // namespace

void AddCareerArt(ArtCatalogue& catalogue) {
    catalogue.push_back({"UI/Career/Panel", DrawPanel});
    catalogue.push_back({"UI/Career/Light", DrawLight});
    catalogue.push_back({"UI/Career/GanTan", DrawExclamation});
    catalogue.push_back({"UI/Standing/MyTeamBack", DrawMyTeamBack});
    catalogue.push_back({"UI/Standing/Up", [] { return DrawMark(true); }});
    catalogue.push_back({"UI/Standing/Down", [] { return DrawMark(false); }});
    for (char letter = 'A'; letter <= 'H'; ++letter)
        catalogue.push_back({std::string("UI/GroupStage/Group") + letter, [letter] { return DrawLetter(letter); }});
    catalogue.push_back({"UI/GroupStage/StepDownRight", [] { return DrawStep(true, true); }});
    catalogue.push_back({"UI/GroupStage/StepUpRight", [] { return DrawStep(false, true); }});
    catalogue.push_back({"UI/GroupStage/StepDownLeft", [] { return DrawStep(true, false); }});
    catalogue.push_back({"UI/GroupStage/StepUpLeft", [] { return DrawStep(false, false); }});
    catalogue.push_back({"UI/GroupStage/VS", DrawVersus});
}

}  // namespace placeholder_art
