#pragma once
// A picture loaded by resource path ("UI/Button", "Texture/Number/numberWhite"). Pixels are RGBA,
// rows from the top down; texture coordinates run from the lower-left corner and repeat outside
// 0 to 1, so an offset one cell past an atlas's edge shows the cell on the opposite side.
//
// A picture read from a PNG file knows its size from the file's header and is decoded when its
// pixels are first asked for, which is when it is first drawn: a run that draws nothing never
// decodes it. Pixels that turn out not to decode are logged and read as clear.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Texture {
public:
    Texture(std::string path, Image image);
    // A picture of the given size whose pixels are decoded from the PNG bytes when first read.
    Texture(std::string path, std::vector<uint8_t> png, int width, int height);

    const std::string& Path() const { return path_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return Picture().rgba; }
    const Image& Picture() const;

private:
    std::string path_;
    int width_;
    int height_;
    // The file's bytes until they are decoded.
    mutable std::vector<uint8_t> png_;
    mutable Image image_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
