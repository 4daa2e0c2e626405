#pragma once
// The triangles of the primitive shapes, at the unit sizes MeshVisual documents: a plane of
// 1 × 1 on XZ facing +y, a box of 1 × 1 × 1, a sphere of diameter 1, and a capsule and a cylinder
// of height 2 and diameter 1 along y, all around the origin.
//
// Each triangle (a, b, c) has Cross(b - a, c - a) pointing out of the shape. Texture coordinates
// run 0 to 1 over each face of the box and the plane (u along +x, v along +z on the plane), and
// around and up the round shapes.

#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/MeshVisual.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  // three per triangle
};

MeshGeometry BuildPrimitive(PrimitiveShape shape);

}  // namespace engine
