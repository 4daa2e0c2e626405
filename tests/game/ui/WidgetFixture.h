#pragma once
// Screen elements for the widget tests: a picture made in memory, a new object with a screen
// texture standing at a viewport point (scale 0, so its pixel inset is its whole size), and an
// object built as a template builds one.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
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

// An object filled by `fill` as a template build fills it: the components' created callbacks run
// once `fill` has set their fields.
inline engine::Object* Built(const engine::TemplateBuilder& fill) {
    static const std::string kPath = "WidgetTest/Built";
    engine::Templates::Register(kPath, fill);
    engine::Object* object = engine::Templates::Instantiate(kPath);
    engine::Templates::Unregister(kPath);
    return object;
}

}  // namespace widgettest
