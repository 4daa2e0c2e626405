/*
 * Uploads a texture the first time it is asked for and hands back the GL id and translucency from
 * then on. Entries are found by the texture's address and hold only a weak reference, so the cache
 * doesn't keep a texture alive; DropUnused clears out the entries whose texture has gone.
 */
#include "engine/backend/sdl/TextureCache.h"

#include <vector>

#include "engine/backend/sdl/RowOrder.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

bool HasTranslucentPixel(const Image& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return true;
    return false;
}

// The upload reads width * height * 4 bytes, so the buffer must have exactly that size. The casts
// come before the product so it isn't worked out in int.
bool IsWhole(const Image& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
}

}  // namespace

void UploadRgbaBottomUp(const Image& image) {
    const std::vector<uint8_t> flipped = RowsReversed(image.rgba, image.width, image.height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
}

TextureCache::TextureCache() {
    glBindTexture(GL_TEXTURE_2D, white_.Id());
    UploadRgbaBottomUp(Image(1, 1, {255, 255, 255, 255}));
    glGenerateMipmap(GL_TEXTURE_2D);
}

GpuTexture TextureCache::Get(const TexturePtr& texture) {
    if (!texture) return {white_.Id(), false};
    const auto found = uploaded_.find(texture.get());
    // The same address may belong to a new texture once the old one is gone.
    if (found != uploaded_.end() && !found->second.source.expired()) return {found->second.gl.Id(), found->second.translucent};
    const bool whole = IsWhole(texture->Picture());
    if (!whole) Log::Warning("texture " + texture->Path() + " has no usable pixels; drawn as white");
    const Image white(1, 1, {255, 255, 255, 255});
    const Image& picture = whole ? texture->Picture() : white;
    Uploaded entry{texture, GlTexture(), HasTranslucentPixel(picture)};
    glBindTexture(GL_TEXTURE_2D, entry.gl.Id());
    UploadRgbaBottomUp(picture);
    glGenerateMipmap(GL_TEXTURE_2D);
    // Read before the entry is moved from.
    const GpuTexture result{entry.gl.Id(), entry.translucent};
    // Assigns as well as inserts, because an expired entry may still sit at this address.
    uploaded_.insert_or_assign(texture.get(), std::move(entry));
    return result;
}

void TextureCache::DropUnused() {
    std::erase_if(uploaded_, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace engine
