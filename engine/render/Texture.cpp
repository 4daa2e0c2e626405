/*
 * Holds a picture either as ready pixels or as PNG bytes that the first call of Picture decodes.
 * Bytes in png_ mean that decoding is still to come.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"

namespace engine {

// The size members are declared before image_, so they are read from the image before it is moved
// away.
Texture::Texture(std::string path, Image image)
    : path_(std::move(path)), width_(image.width), height_(image.height), image_(std::move(image)) {}

Texture::Texture(std::string path, std::vector<uint8_t> png, int width, int height)
    : path_(std::move(path)), width_(width), height_(height), png_(std::move(png)) {}

const Image& Texture::Picture() const {
    if (png_.empty()) return image_;
    std::string error;
    std::optional<Image> decoded = PngCodec::Decode(png_, error);
    if (decoded) {
        image_ = std::move(*decoded);
    } else {
        Log::Warning("Texture \"" + path_ + "\" could not be decoded (" + error + "); it is drawn clear");
        image_ = Image(width_, height_);
    }
    // Dropping the bytes after a failure too means one attempt and one warning per texture.
    png_ = {};
    return image_;
}

}  // namespace engine
