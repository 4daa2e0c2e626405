/*
 * Copies shared materials into visuals, and builds model parts by creating a child object, placing
 * it relative to the model and then attaching the visual.
 */
#include "engine/render/MeshVisual.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

void MeshVisual::SetMaterial(const MaterialPtr& material) {
    if (material) material_ = *material;
}

MeshVisual* AddMeshPart(Object& model, std::string name, PrimitiveShape shape, const Vector3& localPosition,
                        const Vector3& localScale, const Quaternion& localRotation) {
    Object* part = Scene::CreateObject(std::move(name), &model);
    // Without an object there is nothing to carry the visual, so callers must be ready for null.
    if (!part) return nullptr;
    Transform& t = part->GetTransform();
    t.SetLocalPosition(localPosition);
    t.SetLocalRotation(localRotation);
    t.SetLocalScale(localScale);
    return part->Add<MeshVisual>(shape);
}

}  // namespace engine
