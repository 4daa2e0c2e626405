/*
 * Pairs each material path with a texture path, and turns one such pair into JSON text. Faces,
 * hair and keepers' kits cycle through their textures, while the outfield kits come from the first
 * team.
 */
#include "tools/placeholder-art/PlaceholderMaterials.h"

#include <nlohmann/json.hpp>

#include "game/data/ResourcesName.h"
#include "tools/placeholder-art/Teams.h"

namespace placeholder_art {

namespace {

// Material i of `materials` shows texture i mod (number of textures).
template <size_t M, size_t T>
void AddCycling(std::vector<PlaceholderMaterial>& out, const std::array<std::string, M>& materials,
                const std::array<std::string, T>& textures) {
    // With 10 textures, material 12 shows texture 2. T must not be zero.
    for (size_t i = 0; i < M; ++i) out.push_back({materials[i], textures[i % T]});
}

}  // namespace

std::vector<PlaceholderMaterial> AllPlaceholderMaterials() {
    std::vector<PlaceholderMaterial> materials;
    AddCycling(materials, ResourcesName::MaterialBlueTeamFaceString, ResourcesName::TextureFaceString);
    AddCycling(materials, ResourcesName::MaterialRedTeamFaceString, ResourcesName::TextureFaceString);
    AddCycling(materials, ResourcesName::MaterialHairString, ResourcesName::TextureHairString);
    AddCycling(materials, ResourcesName::MaterialGolaKeeperClothesString, ResourcesName::TextureGoalKeeperClothString);
    // Needs at least one team in the list.
    const Team& firstClub = AllTeams().front();
    // Sides count from 0 but kits from 1, so side 0 wears kit 1.
    for (size_t side = 0; side < ResourcesName::MaterialClothesString.size(); ++side)
        materials.push_back({ResourcesName::MaterialClothesString[side], KitTexturePath(firstClub, static_cast<int>(side) + 1)});
    return materials;
}

std::string MaterialFileText(const PlaceholderMaterial& material) {
    // The nested braces make an object with one key, indented by two spaces.
    return nlohmann::ordered_json{{"texture", material.texture}}.dump(2) + '\n';
}

}  // namespace placeholder_art
