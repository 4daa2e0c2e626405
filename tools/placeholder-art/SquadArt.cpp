// The squad screens' pictures: the pitch the line-up stands on, the five grade bars behind a
// player, the four position-group tags, the twelve formations' tiles and name pictures, the
// bench row, the marker of a picked player and the release button.
#include <array>
#include <string>
#include <string_view>

#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/Shapes.h"

namespace placeholder_art {

namespace {

constexpr engine::Rgba8 kWhite{240, 244, 240, 255};
constexpr engine::Rgba8 kGrass{40, 120, 50, 255};
constexpr engine::Rgba8 kGrassDark{34, 104, 44, 255};

// The formations in their stored order: the name shown and the players of each line from the
// back, the keeper left out.
struct Formation {
    std::string_view name;
    std::array<int, 4> lines;
};
constexpr std::array<Formation, 12> kFormations = {{
    {"4-4-2", {4, 4, 2, 0}},       {"4-4-2 B", {4, 4, 2, 0}},   {"4-4-2 C", {4, 4, 2, 0}},
    {"4-3-3", {4, 3, 3, 0}},       {"4-3-3 B", {4, 3, 3, 0}},   {"4-2-3-1", {4, 2, 3, 1}},
    {"4-2-3-1 B", {4, 2, 3, 1}},   {"5-3-2", {5, 3, 2, 0}},     {"4-3-2-1", {4, 3, 2, 1}},
    {"4-1-4-1", {4, 1, 4, 1}},     {"5-4-1", {5, 4, 1, 0}},     {"3-4-1-2", {3, 4, 1, 2}},
}};

// Grades 0 to 4, lowest first: bronze, silver, gold, blue, purple.
constexpr std::array<engine::Rgba8, 5> kGradeColours = {{
    {150, 95, 55, 255}, {150, 155, 165, 255}, {200, 160, 40, 255}, {50, 110, 200, 255}, {140, 60, 180, 255},
}};
// Attack, midfield, defence, keeper.
constexpr std::array<engine::Rgba8, 4> kTagColours = {{
    {220, 60, 50, 255}, {70, 180, 80, 255}, {60, 120, 220, 255}, {230, 190, 40, 255},
}};

// A line of text in the pixel font, the dashes drawn as bars and the blanks as gaps.
void Line(Canvas& canvas, std::string_view text, int width, int height, int pixel, engine::Rgba8 colour) {
    const int cell = 4 * pixel;
    int x = (width - static_cast<int>(text.size()) * cell + pixel) / 2;
    const int top = (height - 5 * pixel) / 2;
    for (const char c : text) {
        if (c == '-') canvas.FillRect(x, top + 2 * pixel, 3 * pixel, pixel, colour);
        else if (c != ' ') canvas.TextCentred(std::string(1, c), x, top, 3 * pixel, 5 * pixel, pixel, colour);
        x += cell;
    }
}

engine::Image DrawPitch() {
    engine::Image image(244, 154);
    Canvas canvas(image);
    canvas.Paint([](int, int y) { return (y / 14) % 2 == 0 ? kGrass : kGrassDark; });
    canvas.Frame(6, 6, 232, 142, 2, kWhite);
    canvas.FillRect(6, 6, 232, 2, kWhite);
    canvas.Frame(82, 120, 80, 28, 2, kWhite);
    canvas.Frame(82, 6, 80, 28, 2, kWhite);
    canvas.FillRect(6, 76, 232, 2, kWhite);
    Fill(image, Ring(122, 77, 18, 20), kWhite);
    return image;
}

engine::Image DrawGrade(int grade) {
    engine::Image image = FramedBox(80, 42, {20, 30, 50, 220}, 3, kGradeColours[static_cast<size_t>(grade)]);
    Canvas(image).FillRect(3, 3, 74, 8, kGradeColours[static_cast<size_t>(grade)]);
    return image;
}

engine::Image DrawTag(int group) {
    engine::Image image(12, 24);
    Fill(image, RoundedRect(0, 0, 12, 24, 3), kTagColours[static_cast<size_t>(group)]);
    return image;
}

engine::Image DrawSquadName(int formation) {
    engine::Image image(120, 28);
    Canvas canvas(image);
    canvas.FillRect(0, 0, 120, 28, {16, 28, 52, 200});
    Line(canvas, kFormations[static_cast<size_t>(formation)].name, 120, 28, 3, {255, 215, 70, 255});
    return image;
}

// The formation's players as dots on a pitch, the keeper at the bottom.
engine::Image DrawSquadTile(int formation) {
    constexpr int kWidth = 96, kHeight = 128, kDot = 6;
    engine::Image image = FramedBox(kWidth, kHeight, kGrass, 3, kWhite);
    Fill(image, Disc(kWidth / 2.0f, kHeight - 14.0f, kDot), {230, 190, 40, 255});
    const std::array<int, 4>& lines = kFormations[static_cast<size_t>(formation)].lines;
    int count = 0;
    for (const int players : lines) count += players > 0 ? 1 : 0;
    for (int line = 0; line < count; ++line) {
        const int players = lines[static_cast<size_t>(line)];
        const float y = kHeight - 36.0f - static_cast<float>(line) * (kHeight - 52.0f) / static_cast<float>(count);
        for (int p = 0; p < players; ++p) {
            const float x = static_cast<float>(kWidth) * static_cast<float>(p + 1) / static_cast<float>(players + 1);
            Fill(image, Disc(x, y, kDot), kWhite);
        }
    }
    return image;
}

engine::Image DrawRow() { return FramedBox(210, 38, {12, 20, 40, 200}, 1, {70, 90, 130, 255}); }

engine::Image DrawRelease() {
    engine::Image image = FramedBox(64, 24, {190, 40, 40, 255}, 2, kWhite);
    Canvas canvas(image);
    Line(canvas, "RELEASE", 64, 24, 2, kWhite);
    return image;
}

engine::Image DrawChoosed() {
    engine::Image image(86, 48);
    Canvas(image).Frame(0, 0, 86, 48, 4, {255, 215, 70, 255});
    return image;
}

}  // namespace

void AddSquadArt(ArtCatalogue& catalogue) {
    catalogue.push_back({"UI/MySquad/Pitch", DrawPitch});
    catalogue.push_back({"UI/MySquad/Row", DrawRow});
    catalogue.push_back({"UI/MySquad/Choosed", DrawChoosed});
    catalogue.push_back({"UI/MySquad/Release", DrawRelease});
    for (int grade = 0; grade < static_cast<int>(kGradeColours.size()); ++grade)
        catalogue.push_back({"UI/MySquad/Grade" + std::to_string(grade), [grade] { return DrawGrade(grade); }});
    for (int group = 0; group < static_cast<int>(kTagColours.size()); ++group)
        catalogue.push_back({"UI/MySquad/Tag" + std::to_string(group), [group] { return DrawTag(group); }});
    for (int formation = 0; formation < static_cast<int>(kFormations.size()); ++formation) {
        catalogue.push_back({"UI/MySquad/Squad" + std::to_string(formation), [formation] { return DrawSquadTile(formation); }});
        catalogue.push_back({"UI/MySquad/SquadName" + std::to_string(formation), [formation] { return DrawSquadName(formation); }});
    }
}

}  // namespace placeholder_art
