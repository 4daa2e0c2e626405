#pragma once
// The materials the footballers' bodies are dressed with, each pointing at the texture it shows
// until the game gives it another one. They are written as <output>/<path>.json next to the
// pictures, in the form the material registry reads; a real file under assets/ with the same path
// takes precedence.

#include <string>
#include <vector>

namespace placeholder_art {

struct PlaceholderMaterial {
    std::string path;
    std::string texture;
};

// Face materials of both sides and hair materials by slot (slot i shows face and hair i mod 10),
// the kit materials of both sides (the first club's kit 1 and kit 2) and their keepers' kits.
std::vector<PlaceholderMaterial> AllPlaceholderMaterials();

// The material's data file: {"texture": "<texture path>"}.
std::string MaterialFileText(const PlaceholderMaterial& material);

}  // namespace placeholder_art
