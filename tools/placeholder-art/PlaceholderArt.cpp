#include "tools/placeholder-art/PlaceholderArt.h"

namespace placeholder_art {

ArtCatalogue AllPlaceholderArt() {
    ArtCatalogue catalogue;
    AddDigitAtlases(catalogue);
    AddTestTextures(catalogue);
    return catalogue;
}

}  // namespace placeholder_art
