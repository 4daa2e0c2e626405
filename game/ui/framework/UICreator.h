#pragma once
// Builds a screen from its template under a parent and destroys it again. Only the screens in
// use hold memory: destroying one also lets go of the pictures nothing holds any more.

#include <string_view>

namespace engine {
class Object;
}

class UICreator {
public:
    // Makes an instance of the template at `path` under `parent` (keeping its world placement)
    // and holds it in ojUI. A missing template, or one that gives no object, is logged as a
    // warning and gives null.
    engine::Object* createUI(engine::Object& parent, std::string_view path);
    // Destroys ojUI, if any, and unloads the pictures that are no longer used.
    void destroyUI();

    // The screen object created last, or null.
    engine::Object* ojUI = nullptr;
};
