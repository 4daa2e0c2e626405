#pragma once
// Materials by resource path ("Materials/CloseBlueTeam"): defined in code with Define, or as data
// in <root>/<path>.json of the resource folders:
//   {"colour": [r, g, b, a], "texture": "Texture/...", "textureScale": [x, y], "textureOffset": [x, y]}
// (every member optional). A missing or malformed material gives null and a warning line.

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/ResourceFolders.h"
#include "engine/render/TextureRegistry.h"

namespace engine {

class MaterialRegistry {
public:
    MaterialRegistry(ResourceFolders folders, TextureRegistry& textures);
    // The registry the game loads through, over the shared texture registry.
    static MaterialRegistry& Shared();

    // Makes `material` the one found under its path (replacing an earlier definition).
    void Define(Material material);
    MaterialPtr Load(std::string_view path);
    // The material under `path` that the text of a material file describes, not kept here; null,
    // with a warning line starting with `where`, when the text is not a JSON object.
    MaterialPtr ReadText(std::string_view path, std::string_view text, const std::string& where);

private:
    MaterialPtr ReadFile(std::string_view path, const std::filesystem::path& file);

    ResourceFolders folders_;
    TextureRegistry& textures_;
    std::map<std::string, MaterialPtr, std::less<>> materials_;
};

}  // namespace engine
