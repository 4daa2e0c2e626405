// Feeds arbitrary bytes to the screen template reader as a file of assets/UIPrefab, with every
// component type the game's screens register: the template is instantiated as the screens
// instantiate theirs (every created callback runs, and the templates of list items it names come
// from the shipped files), then destroyed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/TemplateFiles.h"
#include "engine/render/TextureRegistry.h"
#include "game/ui/screens/MatchScreens.h"

namespace {

constexpr const char* kPath = "UIPrefab/Fuzz";

std::string_view current;

void RegisterOnce() {
    static const bool registered = [] {
        RegisterScreens();
        engine::Templates::Register(kPath, [](engine::Object& root) {
            if (!engine::TemplateFiles::BuildText(root, current, engine::TextureRegistry::Shared(),
                                                  engine::MaterialRegistry::Shared(), "fuzz"))
                engine::Scene::Destroy(&root);
        });
        return true;
    }();
    (void)registered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RegisterOnce();
    current = std::string_view(reinterpret_cast<const char*>(data), size);
    engine::Templates::Instantiate(kPath);
    engine::Scene::DestroyAll();
    return 0;
}
