/*
 * Puts materials, textures and a back number on the parts that the figure's builder left in the
 * body. Dress picks table entries by side and slot and hands each part to Wear, which skips a part
 * that is missing or has no visual. ShowBackNumber works apart from it, by sliding a one-cell
 * window over the digit atlas.
 */
#include "game/player/PlayerDress.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/TextureRegistry.h"
#include "game/data/ResourcesName.h"
#include "game/player/Player.h"

namespace {

using R = ResourcesName;

// Bounds the slot for both sides, so the red face table and the hair table must be at least this
// long.
constexpr int kSlots = R::BlueTeamFaceNum;
constexpr int kAtlasColumns = 5;
constexpr int kAtlasRows = 6;
const engine::Vector2 kNumberCell{0.2f, 0.17f};

const engine::Color kBlueKit{0.15f, 0.3f, 0.85f, 1.0f};
const engine::Color kRedKit{0.85f, 0.15f, 0.15f, 1.0f};

// Gives the part the material at `material` with the texture at `texture` (when given and found).
// Returns whether the material loaded.
bool Wear(engine::Object* part, const std::string& material, std::string_view texture) {
    engine::MeshVisual* visual = part != nullptr ? part->Get<engine::MeshVisual>() : nullptr;
    if (visual == nullptr) return false;
    const engine::MaterialPtr loaded = engine::MaterialRegistry::Shared().Load(material);
    // Set even when nothing loaded. The texture below is still tried then, and the result reports
    // the material alone.
    visual->SetMaterial(loaded);
    if (!texture.empty()) {
        if (engine::TexturePtr picture = engine::TextureRegistry::Shared().Load(texture)) visual->SetTexture(picture);
    }
    return loaded != nullptr;
}

int Side(team_color color) { return color == team_color::blue ? 0 : 1; }

}  // namespace

void PlayerDress::Dress(Player& body, team_color color, int slot, std::string_view kitTexture) {
    // Must come before the casts below, which would turn a negative slot into a huge index.
    if (slot < 0 || slot >= kSlots) {
        engine::Log::Warning("PlayerDress: no look for slot " + std::to_string(slot));
        return;
    }
    const auto index = static_cast<size_t>(slot);
    // Materials differ by slot while the pictures repeat: if FaceNumber were 4, slot 6 would wear
    // picture 2.
    const auto look = static_cast<size_t>(slot % R::FaceNumber);
    const auto s = static_cast<size_t>(Side(color));
    const auto& faces = color == team_color::blue ? R::MaterialBlueTeamFaceString : R::MaterialRedTeamFaceString;
    Wear(body.face, faces[index], R::TextureFaceString[look]);
    Wear(body.hair, R::MaterialHairString[index], R::TextureHairString[look]);
    const bool keeper = slot == 0;
    const std::string& kit = keeper ? R::MaterialGolaKeeperClothesString[s] : R::MaterialClothesString[s];
    const std::string_view kitPicture = keeper ? std::string_view(R::TextureGoalKeeperClothString[s]) : kitTexture;
    // Wear also fails for a missing jacket or visual, hence the renewed tests before the side's
    // colour is set.
    if (!Wear(body.jacket, kit, kitPicture) && body.jacket != nullptr) {
        if (auto* visual = body.jacket->Get<engine::MeshVisual>())
            visual->SetColour(color == team_color::blue ? kBlueKit : kRedKit);
    }
}

// Numbers above 30 wrap round, so 37 would show as 7. A body without a number part is left alone.
void PlayerDress::ShowBackNumber(Player& body, team_color color, int n) {
    engine::MeshVisual* visual = body.number != nullptr ? body.number->Get<engine::MeshVisual>() : nullptr;
    if (visual == nullptr) return;
    body.number->SetActive(true);
    visual->SetTexture(
        engine::TextureRegistry::Shared().Load(R::TextureNumberString[static_cast<size_t>(Side(color))]));
    visual->SetTextureScale(kNumberCell);
    // The atlas draws 30 in the top-left cell, which no number from 1 to 29 uses.
    const int cell = n % (kAtlasColumns * kAtlasRows);
    const float column = static_cast<float>(cell % kAtlasColumns);
    // Rows are counted from the bottom, as the texture offset is. Number 7 is cell 7, column 2 and
    // row 6 - 1 - 1 = 4, which gives the offset (0.4, 0.667).
    const float row = static_cast<float>(kAtlasRows - 1 - cell / kAtlasColumns);
    visual->SetTextureOffset({column / kAtlasColumns, row / kAtlasRows});
}
