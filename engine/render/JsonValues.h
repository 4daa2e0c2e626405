#pragma once
// Reading the small value types of the drawing data (colours, vectors, rectangles) from JSON
// arrays. Each reader leaves `out` unchanged and returns false when the value has the wrong shape,
// so that callers can log the field and keep its default.

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine::JsonValues {

// [r, g, b] or [r, g, b, a]
bool Read(const nlohmann::json& value, Color& out);
// [x, y]
bool Read(const nlohmann::json& value, Vector2& out);
// [x, y, z]
bool Read(const nlohmann::json& value, Vector3& out);
// [x, y, width, height]
bool Read(const nlohmann::json& value, Rect& out);
bool Read(const nlohmann::json& value, float& out);
bool Read(const nlohmann::json& value, int& out);
bool Read(const nlohmann::json& value, uint32_t& out);
bool Read(const nlohmann::json& value, bool& out);
bool Read(const nlohmann::json& value, std::string& out);

// Reads object[name] into `field` when the member is present and returns whether it was read; a
// member of the wrong shape keeps the default and logs a warning that starts with `where`.
template <typename T>
bool ReadMember(const nlohmann::json& object, const char* name, T& field, const std::string& where) {
    const auto it = object.find(name);
    if (it == object.end()) return false;
    if (Read(*it, field)) return true;
    Log::Warning(where + ": member \"" + name + "\" has the wrong shape; default kept");
    return false;
}

}  // namespace engine::JsonValues
