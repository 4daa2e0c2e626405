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
    std::string error;
    std::optional<Image> image = PngCodec::ReadFile(*file, error);
    if (!image) {
        Log::Warning("Texture \"" + std::string(path) + "\" could not be read from " + file->string() + ": " + error);
        return nullptr;
    }
    auto texture = std::make_shared<const Texture>(std::string(path), std::move(*image));
    loaded_.emplace(std::string(path), texture);
    return texture;
}

void TextureRegistry::UnloadUnused() {
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
