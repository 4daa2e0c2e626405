#pragma once
// A primitive mesh drawn in the 3D scene at its object's placement, with its own copy of a
// material (colour, texture, texture scale and offset). Models are composed of parts: child
// objects of one model object, each with a visual, moved, shown and hidden with the model.
//
// The primitives are of unit size around the object's origin, scaled by its transform: a plane of
// 1 × 1 on the XZ plane facing +y; a box of 1 × 1 × 1; a sphere of diameter 1; a capsule and a
// cylinder of height 2 and diameter 1 along y.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Material.h"

namespace engine {

class Object;

enum class PrimitiveShape { Plane = 0, Box = 1, Sphere = 2, Capsule = 3, Cylinder = 4 };

class MeshVisual : public Component {
public:
    explicit MeshVisual(PrimitiveShape shape = PrimitiveShape::Box) : shape_(shape) {}

    PrimitiveShape Shape() const { return shape_; }
    void SetShape(PrimitiveShape shape) { shape_ = shape; }

    const Material& GetMaterial() const { return material_; }
    // Takes a copy of the material; null (a material that failed to load) keeps the current one.
    void SetMaterial(const MaterialPtr& material);
    void SetMaterial(Material material) { material_ = std::move(material); }
    void SetColour(const Color& colour) { material_.colour = colour; }
    void SetTexture(TexturePtr texture) { material_.mainTexture = std::move(texture); }
    void SetTextureScale(const Vector2& scale) { material_.textureScale = scale; }
    void SetTextureOffset(const Vector2& offset) { material_.textureOffset = offset; }

private:
    PrimitiveShape shape_;
    Material material_;
};

// Adds a part to a model: a child object of `model` with the given name and local placement,
// carrying a visual of the shape.
MeshVisual* AddMeshPart(Object& model, std::string name, PrimitiveShape shape, const Vector3& localPosition,
                        const Vector3& localScale = Vector3::one(), const Quaternion& localRotation = Quaternion::identity());

}  // namespace engine
