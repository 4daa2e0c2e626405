#pragma once
// Handles of the solver's bodies and colliders. Ids are handed out in creation order and never
// reused, so ordering by id is ordering by creation.

#include <compare>
#include <cstdint>

namespace engine::physics {

struct BodyId {
    std::uint32_t value = 0;
    constexpr bool IsValid() const { return value != 0; }
    constexpr auto operator<=>(const BodyId&) const = default;
};

struct ColliderId {
    std::uint32_t value = 0;
    constexpr bool IsValid() const { return value != 0; }
    constexpr auto operator<=>(const ColliderId&) const = default;
};

}  // namespace engine::physics
