#pragma once
// Which pairs may touch. Each side belongs to some groups (bits) and touches some groups; a body
// and a collider interact only when each touches a group of the other. The defaults put every
// shape in group 1 and let it touch everything.

#include <cstdint>

namespace engine::physics {

struct CollisionFilter {
    std::uint32_t groups = 1u;
    std::uint32_t touches = 0xFFFFFFFFu;

    constexpr bool Accepts(const CollisionFilter& other) const {
        return (touches & other.groups) != 0u && (other.touches & groups) != 0u;
    }
};

}  // namespace engine::physics
