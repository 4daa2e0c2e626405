// The team choosers' pictures: the carousels' arrows and the friendly's match lengths, one per
// half-length index (4, 6, 8, 10, 12, 16 and 20 minutes).
#include <array>
#include <string>

#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/Shapes.h"

namespace placeholder_art {

namespace {

constexpr engine::Rgba8 kWhite{240, 244, 240, 255};
// The position here is the number in the picture's name, so reordering changes which length a name
// shows.
constexpr std::array<int, 7> kLengthMinutes{4, 6, 8, 10, 12, 16, 20};

engine::Image DrawArrow(bool pointsLeft) {
    engine::Image image(48, 64);
    Fill(image, RoundedRect(0, 0, 48, 64, 10), {20, 60, 130, 230});
    // The right arrow is the left one mirrored in the 48-pixel width: x 34 becomes 14, and the tip
    // at 12 becomes 36.
    const Shape arrow = pointsLeft ? Triangle(34, 12, 34, 52, 12, 32) : Triangle(14, 12, 14, 52, 36, 32);
    Fill(image, arrow, kWhite);
    return image;
}

engine::Image DrawLength(int minutes) {
    engine::Image image(160, 48);
    Fill(image, RoundedRect(0, 0, 160, 48, 12), {16, 28, 52, 220});
    Canvas(image).TextCentred(std::to_string(minutes) + " MIN", 0, 0, 160, 48, 4, kWhite);
    return image;
}

}  // namespace

// Stores drawing functions under their names; adding an entry draws nothing by itself.
void AddChooserArt(ArtCatalogue& catalogue) {
    catalogue.push_back({"UI/ChooseClubOrCountry/ArrowLeft", [] { return DrawArrow(true); }});
    catalogue.push_back({"UI/ChooseClubOrCountry/ArrowRight", [] { return DrawArrow(false); }});
    for (size_t i = 0; i < kLengthMinutes.size(); ++i) {
        // Copied into the function below, which is kept after this loop has ended; i = 2 gives
        // UI/SelectTeams/Length2 reading "8 MIN".
        const int minutes = kLengthMinutes[i];
        catalogue.push_back({"UI/SelectTeams/Length" + std::to_string(i), [minutes] { return DrawLength(minutes); }});
    }
}

}  // namespace placeholder_art
