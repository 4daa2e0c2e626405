/*
 * Keeps a single table of component types by name, built on first use so that registrations made
 * during static initialisation find it ready.
 */
#include "engine/render/ComponentTypes.h"

namespace engine {

namespace {

std::map<std::string, ComponentType, std::less<>>& Types() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

}  // namespace

Object* TemplateContext::Element(std::string_view path) const { return path.empty() ? &root : root.FindChild(path); }

void ComponentTypes::Register(std::string typeName, ComponentFactory add, FieldSetters fields) {
    Types()[std::move(typeName)] = {std::move(add), std::move(fields)};
}

void ComponentTypes::Unregister(std::string_view typeName) {
    if (const auto it = Types().find(typeName); it != Types().end()) Types().erase(it);
}

// The pointer leads into a map node, so registering other names leaves it valid; unregistering
// this name ends it.
const ComponentType* ComponentTypes::Find(std::string_view typeName) {
    const auto it = Types().find(typeName);
    return it == Types().end() ? nullptr : &it->second;
}

}  // namespace engine
