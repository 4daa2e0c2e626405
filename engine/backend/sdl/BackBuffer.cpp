/*
 * Copies the drawn pixels out of GL into an image.
 */
#include "engine/backend/sdl/BackBuffer.h"

#include <epoxy/gl.h>

#include "engine/backend/sdl/RowOrder.h"

namespace engine {

Image ReadBackBuffer(ScreenSize size) {
    Image image(size.width, size.height);
    if (image.rgba.empty()) return image;
    std::vector<uint8_t> bottomUp(image.rgba.size());
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL delivers the bottom row first, while the image starts with the top one.
    image.rgba = RowsReversed(bottomUp, size.width, size.height);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine
