#pragma once
// Equality bit for bit, for values kept to skip work that would give them again: unlike ==, it
// tells 0 from -0 (which can lead a computation elsewhere) and finds a NaN equal to itself.
// Meant for plain float records without padding (vectors, rotations, poses).

#include <cstring>
#include <type_traits>

namespace engine {

template <class Value>
    requires std::is_trivially_copyable_v<Value>
bool SameBits(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

}  // namespace engine
