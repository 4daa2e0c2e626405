/*
 * Builds the mesh of each primitive shape and checks it as geometry alone, without drawing it. The
 * table at the end pairs each shape with the size of its box, and every row runs through both
 * tests, which build the mesh afresh from GetParam().shape. One test looks at the triangles
 * through the index list, the other at the vertices themselves.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/PrimitiveGeometry.h"

namespace engine {
namespace {

struct ShapeCase {
    PrimitiveShape shape;
    Vector3 size;  // of the box around the shape
    const char* name;
};

class PrimitiveGeometryTest : public ::testing::TestWithParam<ShapeCase> {};

// Faces drawn with back faces culled vanish when a triangle is wound the wrong way round.
TEST_P(PrimitiveGeometryTest, EveryTriangleFacesOutAlongItsNormals) {
    const MeshGeometry g = BuildPrimitive(GetParam().shape);
    ASSERT_FALSE(g.indices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    for (size_t i = 0; i < g.indices.size(); i += 3) {
        // at() throws on an index past the last vertex, so a bad index list fails the test instead
        // of reading stray memory.
        const MeshVertex& a = g.vertices.at(g.indices[i]);
        const MeshVertex& b = g.vertices.at(g.indices[i + 1]);
        const MeshVertex& c = g.vertices.at(g.indices[i + 2]);
        // Swapping b and c flips the sign of this cross product, which is how a wrongly wound
        // triangle shows. One without area gives zero and fails too, as the comparison is strict.
        const Vector3 facing = Vector3::Cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(Vector3::Dot(facing, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    }
}

TEST_P(PrimitiveGeometryTest, HasTheDocumentedSizeWithUnitNormalsAndTextureCoordinatesInRange) {
    const MeshGeometry g = BuildPrimitive(GetParam().shape);
    // The bounds start at a real vertex, not at zero, which would stretch the box of an off-centre
    // shape to the origin.
    Vector3 low = g.vertices[0].position, high = low;
    for (const MeshVertex& v : g.vertices) {
        low = Vector3::Min(low, v.position);
        high = Vector3::Max(high, v.position);
        EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-5f);
        EXPECT_TRUE(v.uv.x >= 0.0f && v.uv.x <= 1.0f && v.uv.y >= 0.0f && v.uv.y <= 1.0f) << v.uv;
    }
    const Vector3 size = high - low, centre = (high + low) * 0.5f;
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-5f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-5f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-5f);
    // This is a squared length: 1e-8 lets the centre lie up to 1e-4 from the origin.
    EXPECT_NEAR(centre.SqrMagnitude(), 0.0f, 1e-8f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveGeometryTest,
                         ::testing::Values(ShapeCase{PrimitiveShape::Plane, {1, 0, 1}, "Plane"},
                                           ShapeCase{PrimitiveShape::Box, {1, 1, 1}, "Box"},
                                           ShapeCase{PrimitiveShape::Sphere, {1, 1, 1}, "Sphere"},
                                           ShapeCase{PrimitiveShape::Capsule, {1, 2, 1}, "Capsule"},
                                           ShapeCase{PrimitiveShape::Cylinder, {1, 2, 1}, "Cylinder"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
