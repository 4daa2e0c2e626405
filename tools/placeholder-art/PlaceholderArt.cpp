/*
 * Gathers every family of pictures into one list by passing the same catalogue to each Add
 * function in turn.
 */
#include "tools/placeholder-art/PlaceholderArt.h"

namespace placeholder_art {

// Entries follow the order of these calls; a family not called here is absent from the result.
ArtCatalogue AllPlaceholderArt() {
    ArtCatalogue catalogue;
    AddDigitAtlases(catalogue);
    AddTeamFlags(catalogue);
    AddCareerArt(catalogue);
    AddChooserArt(catalogue);
    AddClubArt(catalogue);
    AddSquadArt(catalogue);
    AddTeamKits(catalogue);
    AddFaceTextures(catalogue);
    AddHairTextures(catalogue);
    AddShellArt(catalogue);
    AddMenuArt(catalogue);
    AddWidgetArt(catalogue);
    AddMatchPresentationArt(catalogue);
    AddResultScreenArt(catalogue);
    AddTestTextures(catalogue);
    return catalogue;
}

}  // namespace placeholder_art
