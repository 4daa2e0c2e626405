/*
 * Finds a texture's PNG file, checks its header and shares the resulting texture by path. Load
 * answers from the map first and adds to it only after the size could be read, so a failed path is
 * searched for and warned about again on the next call. The map's own reference keeps a texture
 * loaded until UnloadUnused.
 */
#include "engine/render/TextureRegistry.h"

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"

namespace engine {

TextureRegistry::TextureRegistry(ResourceFolders folders) : folders_(std::move(folders)) {}

TextureRegistry& TextureRegistry::Shared() {
    static TextureRegistry registry(ResourceFolders::Default());
    return registry;
}

TexturePtr TextureRegistry::Load(std::string_view path) {
    if (const auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    const std::optional<std::filesystem::path> file = folders_.Find(path, ".png");
    if (!file) {
        Log::Warning("Texture not found: \"" + std::string(path) + "\"");
        return nullptr;
    }
    // The header is checked now; the pixels are decoded when first drawn.
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = PngCodec::ReadBytes(*file, error);
    // The header is read only if the bytes were, so error still holds the reason of whichever step
    // failed.
    const std::optional<PngCodec::PictureSize> size = bytes ? PngCodec::ReadSize(*bytes, error) : std::nullopt;
    if (!size) {
        Log::Warning("Texture \"" + std::string(path) + "\" could not be read from " + file->string() + ": " + error);
        return nullptr;
    }
    auto texture = std::make_shared<const Texture>(std::string(path), std::move(*bytes), size->width, size->height);
    loaded_.emplace(std::string(path), texture);
    return texture;
}

void TextureRegistry::UnloadUnused() {
    // A count of 1 means that the map's own pointer is the last one.
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
