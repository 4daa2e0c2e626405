#pragma once
// The GL copies of the engine's textures, made on first use and kept while the engine's texture
// lives. Rows go up bottom first, so texture coordinates start at the picture's lower-left
// corner as the engine defines; mip levels are made for the 3D scene. A missing texture draws
// as plain white, so a surface shows its colour alone.

#include <memory>
#include <unordered_map>

#include "engine/backend/sdl/GlObjects.h"
#include "engine/render/Texture.h"

namespace engine {

struct GpuTexture {
    GLuint id = 0;
    // Some pixel is not fully opaque: surfaces with it are drawn blended, after the opaque ones.
    bool translucent = false;
};

class TextureCache {
public:
    TextureCache();

    GpuTexture Get(const TexturePtr& texture);
    // Frees the copies of textures that the engine has let go of.
    void DropUnused();

private:
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        GlTexture gl;
        bool translucent;
    };

    GlTexture white_;
    std::unordered_map<const Texture*, Uploaded> uploaded_;
};

// Copies RGBA rows, stored top row first, into a bound 2D texture bottom row first.
void UploadRgbaBottomUp(const Image& image);

}  // namespace engine
