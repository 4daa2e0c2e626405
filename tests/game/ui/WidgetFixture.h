#pragma once
// Screen elements for the widget tests: a picture made in memory, and a new object with a screen
// texture standing at a viewport point (scale 0, so its pixel inset is its whole size).

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Rect.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Texture.h"

namespace widgettest {

inline engine::TexturePtr Picture(const std::string& path) {
    return std::make_shared<const engine::Texture>(path, engine::Image(4, 4, {255, 255, 255, 255}));
}

inline engine::ScreenTexture& TextureAt(const std::string& name, engine::Vector3 at, engine::Rect inset,
                                        engine::Object* parent = nullptr) {
    engine::Object* object = engine::Scene::CreateObject(name, parent);
    object->GetTransform().SetLocalPosition(at);
    object->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::ScreenTexture* texture = object->Add<engine::ScreenTexture>();
    texture->SetTexture(Picture(name));
    texture->SetPixelInset(inset);
    return *texture;
}

}  // namespace widgettest
