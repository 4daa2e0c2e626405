#pragma once
// Textures by resource path: <root>/<path>.png in the resource folders, loaded once and shared.
// A missing file, or one whose header is damaged, gives null and a warning line; the pixels are
// decoded when first drawn (see Texture).

#include <map>
#include <string>
#include <string_view>

#include "engine/render/ResourceFolders.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureRegistry {
public:
    explicit TextureRegistry(ResourceFolders folders);
    // The registry the game loads through, over ResourceFolders::Default().
    static TextureRegistry& Shared();

    TexturePtr Load(std::string_view path);
    // Drops the loaded textures that nothing outside the registry holds any more.
    void UnloadUnused();
    size_t LoadedCount() const { return loaded_.size(); }

private:
    ResourceFolders folders_;
    std::map<std::string, TexturePtr, std::less<>> loaded_;
};

}  // namespace engine
