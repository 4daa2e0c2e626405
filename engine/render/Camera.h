#pragma once
// A camera component: the projection of its object's position and rotation (looking along the
// object's forward axis), the part of the screen it draws to, the order cameras draw in and which
// layers it draws. See CameraView for the coordinate conventions.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"

namespace engine {

// What a camera does to its viewport before it draws.
enum class ClearMode {
    Colour = 0,     // fills it with the clear colour
    DepthOnly = 1,  // keeps what earlier cameras drew, drawing over it
    Nothing = 2,
};

class Camera : public Component {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClip() const { return nearClip_; }
    void SetNearClip(float distance) { nearClip_ = distance; }
    float FarClip() const { return farClip_; }
    void SetFarClip(float distance) { farClip_ = distance; }
    // The normalised screen rectangle it draws to: (0, 0, 1, 1) is the whole screen.
    const Rect& Viewport() const { return viewport_; }
    void SetViewport(const Rect& viewport) { viewport_ = viewport; }
    // Cameras draw in order of rising depth, later ones over earlier ones.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit n set: objects on layer n are drawn by this camera.
    uint32_t LayerMask() const { return layerMask_; }
    void SetLayerMask(uint32_t mask) { layerMask_ = mask; }
    bool DrawsLayer(int layer) const;
    ClearMode Clear() const { return clear_; }
    void SetClear(ClearMode mode) { clear_ = mode; }
    const Color& ClearColour() const { return clearColour_; }
    void SetClearColour(const Color& colour) { clearColour_ = colour; }
    // The scene's main camera is the first live, enabled camera marked main.
    bool IsMain() const { return main_; }
    void SetMain(bool main) { main_ = main; }

    // The projection as it stands now, for the current screen size.
    CameraView View() const;
    Rect PixelViewport() const;
    Vector3 WorldToViewport(const Vector3& world) const;
    Vector3 WorldToScreen(const Vector3& world) const;
    Vector3 ViewportToWorld(const Vector3& viewportPoint) const;
    Vector3 ScreenToWorld(const Vector3& screenPoint) const;
    Ray ViewportToRay(const Vector2& viewportPoint) const;
    Ray ScreenToRay(const Vector2& screenPoint) const;

    static Camera* Main();
    // Every camera that draws this frame (enabled, on an active object), in drawing order: by
    // depth, cameras of equal depth in creation order.
    static std::vector<Camera*> InDrawingOrder();

private:
    float fieldOfView_ = 60.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    float depth_ = 0.0f;
    uint32_t layerMask_ = kAllLayers;
    ClearMode clear_ = ClearMode::Colour;
    Color clearColour_ = Color::Black();
    bool main_ = false;
};

// The current screen size (engine::Screen) as the drawing code takes it.
ScreenSize CurrentScreen();

}  // namespace engine
