#pragma once
// A picture loaded by resource path ("UI/Button", "Texture/Number/numberWhite"). Pixels are RGBA,
// rows from the top down; texture coordinates run from the lower-left corner and repeat outside
// 0 to 1, so an offset one cell past an atlas's edge shows the cell on the opposite side.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Texture {
public:
    Texture(std::string path, Image image) : path_(std::move(path)), image_(std::move(image)) {}

    const std::string& Path() const { return path_; }
    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const std::vector<uint8_t>& Pixels() const { return image_.rgba; }
    const Image& Picture() const { return image_; }

private:
    std::string path_;
    Image image_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
