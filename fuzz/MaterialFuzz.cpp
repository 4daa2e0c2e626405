// Feeds arbitrary bytes to the material reader as a file of the resource folders' Materials, its
// texture looked up in the shipped and generated art. A material it takes has finite colours,
// scale and offset.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/MaterialRegistry.h"

namespace {

bool Finite(float f) { return std::isfinite(f); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::MaterialPtr material = engine::MaterialRegistry::Shared().ReadText("Materials/Fuzz", text, "fuzz");
    if (!material) return 0;
    const engine::Color& c = material->colour;
    for (const float f : {c.r, c.g, c.b, c.a, material->textureScale.x, material->textureScale.y,
                          material->textureOffset.x, material->textureOffset.y}) {
        if (!Finite(f)) std::abort();
    }
    return 0;
}
