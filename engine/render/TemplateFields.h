#pragma once
// Field setters for ComponentTypes from data members or setter methods, with the JSON forms a
// field's type is read from:
// - numbers, bools, strings, and enums (by their numeric value);
// - Vector2 [x, y], Vector3 [x, y, z], Color [r, g, b] or [r, g, b, a], Rect [x, y, w, h],
//   Quaternion as Euler angles in degrees [x, y, z];
// - TexturePtr and MaterialPtr by resource path (null for JSON null; a missing one is null with
//   the registry's warning);
// - Object* and pointers to components by element path in the same template (see
//   TemplateContext::Element; the component is the element's first of that type), null for JSON null;
// - std::vector of any of these, from an array.
// Add a Reader specialisation for any other type.

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/render/ComponentTypes.h"
#include "engine/render/JsonValues.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/TextureRegistry.h"

namespace engine::TemplateFields {

template <class V>
struct Reader;

template <class V>
    requires requires(const nlohmann::json& j, V& v) { JsonValues::Read(j, v); }
struct Reader<V> {
    static bool Read(const nlohmann::json& j, V& out, const TemplateContext&) { return JsonValues::Read(j, out); }
};

template <class E>
    requires std::is_enum_v<E>
struct Reader<E> {
    static bool Read(const nlohmann::json& j, E& out, const TemplateContext&) {
        int value = 0;
        if (!JsonValues::Read(j, value)) return false;
        out = static_cast<E>(value);
        return true;
    }
};

template <>
struct Reader<Quaternion> {
    static bool Read(const nlohmann::json& j, Quaternion& out, const TemplateContext&) {
        Vector3 euler;
        if (!JsonValues::Read(j, euler)) return false;
        out = Quaternion::Euler(euler);
        return true;
    }
};

// A resource by path from one of the registries; JSON null for none.
template <class Ptr, class Registry>
bool ReadResource(const nlohmann::json& j, Ptr& out, Registry& registry) {
    if (!j.is_null() && !j.is_string()) return false;
    out = j.is_null() ? nullptr : registry.Load(j.get<std::string>());
    return true;
}

template <>
struct Reader<TexturePtr> {
    static bool Read(const nlohmann::json& j, TexturePtr& out, const TemplateContext& context) {
        return ReadResource(j, out, context.textures);
    }
};

template <>
struct Reader<MaterialPtr> {
    static bool Read(const nlohmann::json& j, MaterialPtr& out, const TemplateContext& context) {
        return ReadResource(j, out, context.materials);
    }
};

template <>
struct Reader<Object*> {
    static bool Read(const nlohmann::json& j, Object*& out, const TemplateContext& context) {
        if (!j.is_null() && !j.is_string()) return false;
        out = j.is_null() ? nullptr : context.Element(j.get<std::string>());
        return out != nullptr || j.is_null();
    }
};

template <class C>
    requires std::derived_from<C, Component>
struct Reader<C*> {
    static bool Read(const nlohmann::json& j, C*& out, const TemplateContext& context) {
        Object* element = nullptr;
        if (!Reader<Object*>::Read(j, element, context)) return false;
        out = element ? element->Get<C>() : nullptr;
        return out != nullptr || element == nullptr;
    }
};

template <class E>
struct Reader<std::vector<E>> {
    static bool Read(const nlohmann::json& j, std::vector<E>& out, const TemplateContext& context) {
        if (!j.is_array()) return false;
        std::vector<E> items(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (!Reader<E>::Read(j[i], items[i], context)) return false;
        out = std::move(items);
        return true;
    }
};

// A setter that writes the data member.
template <class T, class V>
FieldSetter Field(V T::*member) {
    return [member](Component& component, const nlohmann::json& j, const TemplateContext& context) {
        auto* target = dynamic_cast<T*>(&component);
        V value{};
        if (!target || !Reader<V>::Read(j, value, context)) return false;
        target->*member = std::move(value);
        return true;
    };
}

// A setter that calls the component's setter method with the value.
template <class T, class Arg>
FieldSetter Field(void (T::*set)(Arg)) {
    using V = std::remove_cvref_t<Arg>;
    return [set](Component& component, const nlohmann::json& j, const TemplateContext& context) {
        auto* target = dynamic_cast<T*>(&component);
        V value{};
        if (!target || !Reader<V>::Read(j, value, context)) return false;
        (target->*set)(std::move(value));
        return true;
    };
}

}  // namespace engine::TemplateFields
