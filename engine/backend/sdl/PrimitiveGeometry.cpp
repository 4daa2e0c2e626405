#include "engine/backend/sdl/PrimitiveGeometry.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

constexpr int kSegments = 24;          // around the round shapes
constexpr int kSphereRings = 16;       // pole to pole
constexpr int kHemisphereRings = 8;    // pole to equator of a capsule's end
constexpr float kRadius = 0.5f;

// Adds the triangle wound so that it faces along `outward`; a triangle without area is left out.
void AddTriangle(MeshGeometry& g, uint16_t a, uint16_t b, uint16_t c, const Vector3& outward) {
    const Vector3& pa = g.vertices[a].position;
    const Vector3 n = Vector3::Cross(g.vertices[b].position - pa, g.vertices[c].position - pa);
    if (n.SqrMagnitude() < 1e-12f) return;
    if (Vector3::Dot(n, outward) < 0.0f) std::swap(b, c);
    g.indices.insert(g.indices.end(), {a, b, c});
}

// The quad a, b, c, d (in order around its edge), facing out along its vertices' normals.
void AddQuad(MeshGeometry& g, uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    const Vector3 outward = g.vertices[a].normal + g.vertices[b].normal + g.vertices[c].normal + g.vertices[d].normal;
    AddTriangle(g, a, b, c, outward);
    AddTriangle(g, a, c, d, outward);
}

uint16_t AddVertex(MeshGeometry& g, const MeshVertex& v) {
    g.vertices.push_back(v);
    return static_cast<uint16_t>(g.vertices.size() - 1);
}

// A flat face of edge vectors `across` (u) and `up` (v) starting at `corner`.
void AddFace(MeshGeometry& g, const Vector3& corner, const Vector3& across, const Vector3& up, const Vector3& normal) {
    const uint16_t a = AddVertex(g, {corner, normal, {0.0f, 0.0f}});
    const uint16_t b = AddVertex(g, {corner + across, normal, {1.0f, 0.0f}});
    const uint16_t c = AddVertex(g, {corner + across + up, normal, {1.0f, 1.0f}});
    const uint16_t d = AddVertex(g, {corner + up, normal, {0.0f, 1.0f}});
    AddQuad(g, a, b, c, d);
}

// One ring of a shape turned about the y axis: its radius and height, the normal in the plane
// of the profile (outward and upward parts), and the texture's v.
struct Ring {
    float radius, y, normalOut, normalUp, v;
};

// Rings joined in order into a smooth band around the y axis; u runs once around.
void AddLathe(MeshGeometry& g, const std::vector<Ring>& rings) {
    const auto first = static_cast<uint16_t>(g.vertices.size());
    for (const Ring& ring : rings)
        for (int s = 0; s <= kSegments; ++s) {
            const float u = static_cast<float>(s) / kSegments;
            const float angle = u * 2.0f * Mathf::PI;
            const float sin = std::sin(angle), cos = std::cos(angle);
            const Vector3 normal = Vector3(ring.normalOut * sin, ring.normalUp, ring.normalOut * cos).Normalized();
            g.vertices.push_back({{ring.radius * sin, ring.y, ring.radius * cos}, normal, {u, ring.v}});
        }
    const auto at = [first](size_t ring, int s) { return static_cast<uint16_t>(first + ring * (kSegments + 1) + s); };
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < kSegments; ++s) AddQuad(g, at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
}

// Rings of a half sphere of the shape's radius centred at `centreY`, from the pole to the
// equator (lower half) or from the equator to the pole (upper half); v from the height map.
std::vector<Ring> HemisphereRings(float centreY, bool upper, int count, float (*vOfY)(float)) {
    std::vector<Ring> rings;
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / count;
        const float angle = (upper ? t : t - 1.0f) * Mathf::PI * 0.5f;
        const float y = centreY + kRadius * std::sin(angle);
        rings.push_back({kRadius * std::cos(angle), y, std::cos(angle), std::sin(angle), vOfY(y)});
    }
    return rings;
}

MeshGeometry Plane() {
    MeshGeometry g;
    AddFace(g, {-0.5f, 0.0f, -0.5f}, Vector3::right(), Vector3::forward(), Vector3::up());
    return g;
}

MeshGeometry Box() {
    MeshGeometry g;
    // For each face: outward normal, then the directions of u and v as seen from outside.
    const Vector3 faces[6][3] = {
        {Vector3::up(), Vector3::right(), Vector3::forward()},    {Vector3::down(), Vector3::right(), Vector3::back()},
        {Vector3::forward(), Vector3::left(), Vector3::up()},      {Vector3::back(), Vector3::right(), Vector3::up()},
        {Vector3::right(), Vector3::forward(), Vector3::up()},     {Vector3::left(), Vector3::back(), Vector3::up()},
    };
    for (const auto& [normal, across, up] : faces)
        AddFace(g, normal * 0.5f - across * 0.5f - up * 0.5f, across, up, normal);
    return g;
}

MeshGeometry Sphere() {
    MeshGeometry g;
    std::vector<Ring> rings = HemisphereRings(0.0f, false, kSphereRings / 2, [](float y) { return y + 0.5f; });
    const std::vector<Ring> upper = HemisphereRings(0.0f, true, kSphereRings / 2, [](float y) { return y + 0.5f; });
    rings.insert(rings.end(), upper.begin() + 1, upper.end());
    AddLathe(g, rings);
    return g;
}

float CapsuleV(float y) { return y * 0.5f + 0.5f; }

MeshGeometry Capsule() {
    MeshGeometry g;
    std::vector<Ring> rings = HemisphereRings(-0.5f, false, kHemisphereRings, CapsuleV);
    const std::vector<Ring> upper = HemisphereRings(0.5f, true, kHemisphereRings, CapsuleV);
    rings.insert(rings.end(), upper.begin(), upper.end());
    AddLathe(g, rings);
    return g;
}

MeshGeometry Cylinder() {
    MeshGeometry g;
    AddLathe(g, {{0.0f, -1.0f, 0.0f, -1.0f, 0.0f}, {kRadius, -1.0f, 0.0f, -1.0f, 1.0f}});
    AddLathe(g, {{kRadius, -1.0f, 1.0f, 0.0f, 0.0f}, {kRadius, 1.0f, 1.0f, 0.0f, 1.0f}});
    AddLathe(g, {{kRadius, 1.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 1.0f, 1.0f}});
    return g;
}

}  // namespace

MeshGeometry BuildPrimitive(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Plane: return Plane();
        case PrimitiveShape::Box: return Box();
        case PrimitiveShape::Sphere: return Sphere();
        case PrimitiveShape::Capsule: return Capsule();
        case PrimitiveShape::Cylinder: return Cylinder();
    }
    return Box();
}

}  // namespace engine
