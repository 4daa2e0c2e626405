/*
 * Finds materials by path, first in a map and then in the resource folders. Load passes a file's
 * text through ReadFile to ReadText, which builds the material and fetches its texture from the
 * texture registry; the finished material is shared as const, so holders of one pointer see the
 * same values. Define writes to the same map, so a material defined in code takes precedence over
 * a file with that path.
 */
#include "engine/render/MaterialRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/render/JsonValues.h"

namespace engine {

// The texture registry is held by reference and must outlive this object.
MaterialRegistry::MaterialRegistry(ResourceFolders folders, TextureRegistry& textures)
    : folders_(std::move(folders)), textures_(textures) {}

MaterialRegistry& MaterialRegistry::Shared() {
    static MaterialRegistry registry(ResourceFolders::Default(), TextureRegistry::Shared());
    return registry;
}

void MaterialRegistry::Define(Material material) {
    // The key is copied out first because the right side of the assignment runs before the left,
    // and by then material.path has been moved from.
    std::string path = material.path;
    materials_[std::move(path)] = std::make_shared<const Material>(std::move(material));
}

MaterialPtr MaterialRegistry::Load(std::string_view path) {
    if (const auto it = materials_.find(path); it != materials_.end()) return it->second;
    const std::optional<std::filesystem::path> file = folders_.Find(path, ".json");
    if (!file) {
        Log::Warning("Material not found: \"" + std::string(path) + "\"");
        return nullptr;
    }
    MaterialPtr material = ReadFile(path, *file);
    // Only successes are kept. A failed load is tried again, and warned about again, on the next
    // call.
    if (material) materials_.emplace(std::string(path), material);
    return material;
}

MaterialPtr MaterialRegistry::ReadFile(std::string_view path, const std::filesystem::path& file) {
    const std::string where = "Material \"" + std::string(path) + "\" (" + file.string() + ")";
    std::string problem;
    const std::optional<std::string> text = ReadRegularFile(file, problem);
    if (!text) {
        Log::Warning(where + " cannot be read: " + problem);
        return nullptr;
    }
    return ReadText(path, *text, where);
}

MaterialPtr MaterialRegistry::ReadText(std::string_view path, std::string_view text, const std::string& where) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so the one test below covers both cases.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (!data.is_object()) {
        Log::Warning(where + " is not a JSON object");
        return nullptr;
    }
    Material material;
    material.path = std::string(path);
    JsonValues::ReadMember(data, "colour", material.colour, where);
    JsonValues::ReadMember(data, "textureScale", material.textureScale, where);
    JsonValues::ReadMember(data, "textureOffset", material.textureOffset, where);
    std::string texturePath;
    JsonValues::ReadMember(data, "texture", texturePath, where);
    // The path stays empty when the member is absent, misshapen or an empty string, and the
    // material then has no texture.
    if (!texturePath.empty()) material.mainTexture = textures_.Load(texturePath);
    return std::make_shared<const Material>(std::move(material));
}

}  // namespace engine
