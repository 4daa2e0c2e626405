/*
 * Ties the field names used in template data to the setters of the drawing components. Most
 * entries wrap a setter with Field; the optional shadow and box have their own readers here, and
 * the list of layers has a function that turns it into a mask. A reader returns false for a value
 * it cannot use and changes its target only on success.
 */
#include "engine/render/RenderComponentTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TextLabel.h"

namespace engine {

namespace TemplateFields {

// Both specialisations have to stand above the code that uses them, because a template may not be
// specialised after it has been instantiated implicitly.
template <>
struct Reader<std::optional<TextShadow>> {
    static bool Read(const nlohmann::json& j, std::optional<TextShadow>& out, const TemplateContext& context) {
        // Null is a valid value that removes the shadow, unlike a value of the wrong type, which
        // is refused.
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_object()) return false;
        // Reading starts from a fresh shadow, so members left out take TextShadow's defaults and
        // not the values `out` held before. A misshapen member does the same, with a warning, and
        // does not fail the whole shadow.
        TextShadow shadow;
        JsonValues::ReadMember(j, "colour", shadow.colour, context.where);
        JsonValues::ReadMember(j, "pixelOffset", shadow.pixelOffset, context.where);
        out = shadow;
        return true;
    }
};

template <>
struct Reader<std::optional<TextBox>> {
    static bool Read(const nlohmann::json& j, std::optional<TextBox>& out, const TemplateContext& context) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        // A box must name its size; the other two members may be left out.
        if (!j.is_object() || !j.contains("size")) return false;
        TextBox box;
        JsonValues::ReadMember(j, "size", box.size, context.where);
        JsonValues::ReadMember(j, "smallestSize", box.smallestSize, context.where);
        JsonValues::ReadMember(j, "ellipsis", box.ellipsis, context.where);
        out = box;
        return true;
    }
};

}  // namespace TemplateFields

namespace {

using TemplateFields::Field;

// The layers a camera draws, as a list of layer numbers.
bool SetLayers(Component& component, const nlohmann::json& j, const TemplateContext& context) {
    std::vector<int> layers;
    // The setter receives a plain Component, so the cast confirms that it really is a camera.
    auto* camera = dynamic_cast<Camera*>(&component);
    if (!camera || !TemplateFields::Reader<std::vector<int>>::Read(j, layers, context)) return false;
    uint32_t mask = 0;
    for (int layer : layers) {
        // The range is tested before the shift, since shifting by a negative count, or by the full
        // width of the mask or more, is undefined. One bad number refuses the whole list and
        // leaves the camera's mask as it was.
        if (layer < 0 || layer >= Object::kLayerCount) return false;
        // The list [0, 2] gives 1 | 4 = 5. A repeated number changes nothing, and an empty list
        // gives 0.
        mask |= 1u << layer;
    }
    camera->SetLayerMask(mask);
    return true;
}

}  // namespace

void RegisterRenderComponentTypes() {
    // "layerMask" and "layers" both go through SetLayerMask, so if a template gives both, the one
    // applied last stands.
    ComponentTypes::Register<Camera>("Camera", {
        {"fieldOfView", Field(&Camera::SetFieldOfView)},
        {"nearClip", Field(&Camera::SetNearClip)},
        {"farClip", Field(&Camera::SetFarClip)},
        {"viewport", Field(&Camera::SetViewport)},
        {"depth", Field(&Camera::SetDepth)},
        {"layerMask", Field(&Camera::SetLayerMask)},
        {"layers", SetLayers},
        {"clear", Field(&Camera::SetClear)},
        {"clearColour", Field(&Camera::SetClearColour)},
        {"main", Field(&Camera::SetMain)},
    });
    ComponentTypes::Register<ScreenTexture>("ScreenTexture", {
        {"texture", Field(&ScreenTexture::SetTexture)},
        {"pixelInset", Field(&ScreenTexture::SetPixelInset)},
        {"tint", Field(&ScreenTexture::SetTint)},
    });
    ComponentTypes::Register<TextLabel>("TextLabel", {
        {"text", Field(&TextLabel::SetText)},
        {"sizeClass", Field(&TextLabel::SetSizeClass)},
        {"colour", Field(&TextLabel::SetColour)},
        {"alignment", Field(&TextLabel::SetAlignment)},
        {"anchor", Field(&TextLabel::SetAnchor)},
        {"lineSpacing", Field(&TextLabel::SetLineSpacing)},
        {"shadow", Field(&TextLabel::SetShadow)},
        {"box", Field(&TextLabel::SetBox)},
    });
    // SetMaterial is overloaded, so the explicit template arguments pick the version taking a
    // pointer, which ignores null. It replaces the whole material, so a colour or texture given
    // beside it lasts only if applied afterwards.
    ComponentTypes::Register<MeshVisual>("MeshVisual", {
        {"shape", Field(&MeshVisual::SetShape)},
        {"material", Field<MeshVisual, const MaterialPtr&>(&MeshVisual::SetMaterial)},
        {"colour", Field(&MeshVisual::SetColour)},
        {"texture", Field(&MeshVisual::SetTexture)},
        {"textureScale", Field(&MeshVisual::SetTextureScale)},
        {"textureOffset", Field(&MeshVisual::SetTextureOffset)},
    });
}

}  // namespace engine
