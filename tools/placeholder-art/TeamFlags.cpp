#include <array>
#include <cstdlib>
#include <functional>

#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/TeamColours.h"
#include "tools/placeholder-art/Teams.h"

namespace placeholder_art {

namespace {

constexpr int kWidth = 64, kHeight = 40;
constexpr int kBorder = 2;
constexpr int kLabelPixel = 2;
constexpr engine::Rgba8 kLabelInk{255, 255, 255, 255};
constexpr engine::Rgba8 kLabelOutline{20, 20, 20, 255};

// A field in the home colour with a figure in the away colour: which pixels the figure covers.
using FlagFigure = std::function<bool(int x, int y)>;

const std::array<FlagFigure, 6> kFigures{
    [](int, int y) { return y >= kHeight / 3 && y < kHeight * 2 / 3; },                      // middle band
    [](int x, int) { return x >= kWidth / 3 && x < kWidth * 2 / 3; },                        // upright band
    [](int x, int y) { return std::abs(2 * x + 1 - kWidth) < 10 || std::abs(2 * y + 1 - kHeight) < 10; },  // cross
    [](int x, int y) {                                                                          // disc
        const int dx = 2 * x + 1 - kWidth, dy = 2 * y + 1 - kHeight;
        return dx * dx + dy * dy < 30 * 30;
    },
    [](int x, int y) { return x * kHeight + y * kWidth >= kWidth * kHeight; },                 // diagonal half
    [](int x, int y) { return (x < kWidth / 2) != (y < kHeight / 2); },                       // quarters
};

// The team's label in white with a dark outline in the middle, readable on either colour.
void DrawLabel(Canvas& canvas, const std::string& label) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) canvas.TextCentred(label, dx, dy, kWidth, kHeight, kLabelPixel, kLabelOutline);
    canvas.TextCentred(label, 0, 0, kWidth, kHeight, kLabelPixel, kLabelInk);
}

engine::Image DrawFlag(const Team& team) {
    const TeamColours colours = ColoursOf(team);
    const FlagFigure& figure = kFigures[static_cast<size_t>(TeamIndex(team)) % kFigures.size()];
    engine::Image image(kWidth, kHeight);
    Canvas canvas(image);
    canvas.Paint([&](int x, int y) { return figure(x, y) ? colours.away : colours.home; });
    canvas.Frame(0, 0, kWidth, kHeight, kBorder, colours.away);
    DrawLabel(canvas, team.label);
    return image;
}

}  // namespace

void AddTeamFlags(ArtCatalogue& catalogue) {
    for (const Team& team : AllTeams()) catalogue.push_back({FlagPath(team), [&team] { return DrawFlag(team); }});
}

}  // namespace placeholder_art
