#pragma once
// An item of a scrolling list (a row of a vertical list, an item of a carousel strip): the part
// that switches its content off while it is out of the list camera's view.
//
// - At its first frame it takes mainChildTexture (its own texture when the template gives none;
//   without one it logs "add guitexture to <name>" and takes no part in culling) and measures
//   relativeWidthHeight, the texture's pixel-inset size as fractions of the list camera's pixel
//   size (of the screen without a camera). A camera of no size gives 0, with a warning.
// - Each frame: out of view (the texture's rectangle wholly outside 0 to 1 on either axis) with its
//   content shown, the content is hidden (every descendant off, the item's own object back on,
//   so the item keeps running); back in view it is shown again (the item and all its descendants
//   on, then the item's own look). Whether the content is shown is whether objectEmptyObject is
//   active; an item without one, or with culling off, is never culled.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Object;
class ScreenTexture;
}  // namespace engine

class ScrollingListItem : public engine::Component {
public:
    bool isInScreen() const;
    void ShowContent();
    void HideContent();

    // Set on the templates or by the list.
    engine::ScreenTexture* mainChildTexture = nullptr;
    engine::Camera* renderCamera = nullptr;
    engine::Vector2 relativeWidthHeight;
    engine::Object* objectEmptyObject = nullptr;
    bool culling = true;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    // The owner's look, applied when the content is shown again.
    virtual void ApplyLook() {}

private:
    bool measured = false;
};
