#pragma once
// Component types by name, so that templates written as data can add components and set their
// fields. A type is registered with a factory (usually Object::Add<T>) and one setter per field
// name; TemplateFields::Field makes a setter from a data member or a setter method:
//
//   ComponentTypes::Register<MyButton>("MyButton", {
//       {"sendMessageWaitTime", TemplateFields::Field(&MyButton::sendMessageWaitTime)},
//       {"activatedTexture", TemplateFields::Field(&MyButton::activatedTexture)},  // texture path
//       {"receiveMessage", TemplateFields::Field(&MyButton::receiveMessage)},      // element path
//   });

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class MaterialRegistry;
class TextureRegistry;

// What a field setter may use while a template is built.
struct TemplateContext {
    Object& root;
    TextureRegistry& textures;
    MaterialRegistry& materials;
    std::string where;  // the template's path and file, to start log lines with

    // An element of the template by its path of names from the root: "" is the root itself,
    // "Buttons/bt_Back" a grandchild. Null when there is none.
    Object* Element(std::string_view path) const;
};

// Sets one field from its JSON value; false when the value does not fit the field.
using FieldSetter = std::function<bool(Component&, const nlohmann::json&, const TemplateContext&)>;
using FieldSetters = std::map<std::string, FieldSetter, std::less<>>;
// Adds a new component of the type to the object; null when it could not be added.
using ComponentFactory = std::function<Component*(Object&)>;

struct ComponentType {
    ComponentFactory add;
    FieldSetters fields;
};

class ComponentTypes {
public:
    // A later registration of the same name replaces the earlier one.
    static void Register(std::string typeName, ComponentFactory add, FieldSetters fields);
    template <class T>
    static void Register(std::string typeName, FieldSetters fields) {
        Register(std::move(typeName), [](Object& object) -> Component* { return object.Add<T>(); }, std::move(fields));
    }
    static void Unregister(std::string_view typeName);
    static const ComponentType* Find(std::string_view typeName);
};

}  // namespace engine
