/*
 * Checks a JSON value's type, length and range before converting it, and writes to the caller's
 * variable only when the whole value has passed. The array types share ReadNumbers, which fills a
 * local array through the float reader, so a bad last element cannot leave a half-written vector
 * or colour.
 */
#include "engine/render/JsonValues.h"

#include <array>
#include <cmath>
#include <limits>

namespace engine::JsonValues {

namespace {

// Fills `numbers` from an array of finite numbers whose length lies in [minCount, N].
template <size_t N>
bool ReadNumbers(const nlohmann::json& value, size_t minCount, std::array<float, N>& numbers) {
    if (!value.is_array() || value.size() < minCount || value.size() > N) return false;
    for (size_t i = 0; i < value.size(); ++i) {
        if (!Read(value[i], numbers[i])) return false;
    }
    return true;
}

}  // namespace

bool Read(const nlohmann::json& value, Color& out) {
    // Alpha starts at 1 because an array of three numbers leaves the fourth slot untouched: [1, 0,
    // 0] gives (1, 0, 0, 1).
    std::array<float, 4> c{0, 0, 0, 1};
    if (!ReadNumbers(value, 3, c)) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

bool Read(const nlohmann::json& value, Vector2& out) {
    std::array<float, 2> v{};
    if (!ReadNumbers(value, 2, v)) return false;
    out = {v[0], v[1]};
    return true;
}

bool Read(const nlohmann::json& value, Vector3& out) {
    std::array<float, 3> v{};
    if (!ReadNumbers(value, 3, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool Read(const nlohmann::json& value, Rect& out) {
    std::array<float, 4> r{};
    if (!ReadNumbers(value, 4, r)) return false;
    out = {r[0], r[1], r[2], r[3]};
    return true;
}

bool Read(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    const float f = value.get<float>();
    // A JSON number is held as a double, so one such as 1e300 is finite there but infinite as a
    // float.
    if (!std::isfinite(f)) return false;
    out = f;
    return true;
}

bool Read(const nlohmann::json& value, int& out) {
    if (!value.is_number_integer()) return false;
    // Large unsigned values must be caught before the signed read below: 18446744073709551615
    // would turn into -1 as an int64_t and pass the range test.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
        return false;
    const auto n = value.get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
}

bool Read(const nlohmann::json& value, uint32_t& out) {
    // The parser stores integers without a minus sign as unsigned, so 5 passes while -1 and 5.0 do
    // not.
    if (!value.is_number_unsigned() || value.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) return false;
    out = value.get<uint32_t>();
    return true;
}

bool Read(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool Read(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

}  // namespace engine::JsonValues
