#pragma once
// What one frame draws, as plain data that a backend walks in order and tests read: the cameras
// in drawing order, and for each the 3D visuals of its layers followed by its screen-space
// textures and labels in z order (back to front); then the immediate-mode labels of the frame.
// Labels are fitted into their boxes (TextFit) by the measures in use (TextMetrics), so the list
// tells where each text is drawn.
// Pointers to components and materials are valid during the frame the list was built in; the
// object names and everything else are copies.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/TextLabel.h"

namespace engine {

class ScreenTexture;

struct DrawnMesh {
    const MeshVisual* visual;
    PrimitiveShape shape;
    Transform::Placement placement;  // in the world
    const Material* material;
};

struct DrawnTexture {
    const ScreenTexture* source;
    std::string objectName;
    TexturePtr texture;
    Rect screenRect;  // pixels from the lower-left corner of the screen
    Color colour;     // the tint doubled: what the texture's pixels are multiplied by
    float z;
};

struct DrawnLabel {
    const TextLabel* source;
    std::string objectName;
    std::string text;        // as drawn: fitted into the label's box
    Vector2 screenPosition;  // where the anchor point of the text's box sits, in screen pixels
    int sizeClass;           // as drawn
    Color colour;
    TextAlignment alignment;
    TextAnchor anchor;
    float lineSpacing;
    float z;
    bool isShadow;
    Rect bounds;              // the drawn text's box in screen pixels, measured by TextMetrics
    std::optional<Rect> box;  // the label's box in screen pixels, when it has one
};

using ScreenItem = std::variant<DrawnTexture, DrawnLabel>;

struct CameraPass {
    const Camera* camera;
    CameraView view;
    Rect pixelViewport;
    ClearMode clear;
    Color clearColour;
    std::vector<DrawnMesh> meshes;
    std::vector<ScreenItem> screenItems;
};

// A label drawn for one frame only, from a component's immediate-mode drawing callback.
struct ImmediateLabel {
    Rect screenRect;
    std::string text;
};

struct DrawList {
    ScreenSize screen;
    std::vector<CameraPass> passes;
    std::vector<ImmediateLabel> immediateLabels;

    // The scene as it stands, for the current screen size (immediate labels not included).
    static DrawList Build();

    // Every drawing of textures with the path, in drawing order.
    std::vector<const DrawnTexture*> TexturesOf(std::string_view texturePath) const;
    // The first label (shadows not counted) or immediate label with exactly this text.
    bool ShowsText(std::string_view text) const;
    // The text of the first drawing of a label on an object with this name; empty when none.
    std::string TextOf(std::string_view objectName) const;
};

}  // namespace engine
