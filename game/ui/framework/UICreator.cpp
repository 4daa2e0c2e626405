/*
 * Creates a screen object from a template path and keeps it in ojUI for destroyUI. ojUI holds a
 * single object, so call destroyUI before creating a replacement.
 */
#include "game/ui/framework/UICreator.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/TextureRegistry.h"

engine::Object* UICreator::createUI(engine::Object& parent, std::string_view path) {
    if (!engine::Templates::Exists(path)) {
        engine::Log::Warning("forget make a " + std::string(path) + " : there is no such template in the resources");
        ojUI = nullptr;
        return nullptr;
    }
    ojUI = engine::Templates::Instantiate(path);
    if (ojUI == nullptr) {
        engine::Log::Warning("create " + parent.Name() + " UI failed");
        return nullptr;
    }
    ojUI->SetParent(&parent, true);
    return ojUI;
}

void UICreator::destroyUI() {
    if (ojUI != nullptr) engine::Scene::Destroy(ojUI);
    // Clearing the pointer keeps a second call from destroying the same object twice; it then only
    // unloads textures.
    ojUI = nullptr;
    engine::TextureRegistry::Shared().UnloadUnused();
}
