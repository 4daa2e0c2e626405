/*
 * Turns the scene into a list of draw data and answers queries on it. Build gathers the active
 * visuals, textures and labels once, then makes one pass per camera, keeping what that camera's
 * layers and the hidden flags let through. Labels are measured or fitted on the way in, and each
 * pass sorts its textures and labels together by z. The queries walk the passes in that same
 * order, so "first" means first drawn.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextFit.h"

namespace engine {

namespace {

template <class T>
std::vector<T*> Drawable() {
    std::vector<T*> found = Scene::FindComponents<T>();
    std::erase_if(found, [](const T* c) { return !c->ReceivesCallbacks(); });
    return found;
}

// Works for both alternatives of the variant because each has a z field; a new kind of item needs
// one too.
float ZOf(const ScreenItem& item) {
    return std::visit([](const auto& drawn) { return drawn.z; }, item);
}

void AddLabel(const TextLabel& label, const Rect& viewport, int screenHeight, std::vector<ScreenItem>& items) {
    const Vector3 position = label.GetTransform().Position();
    // A label's position is a fraction of the viewport: (0.5, 0.25) in an 800 by 600 viewport at
    // the origin gives pixel (400, 150).
    const Vector2 at{viewport.x + position.x * viewport.width, viewport.y + position.y * viewport.height};
    TextMetrics& metrics = TextMetrics::Current();
    std::optional<Rect> box;
    TextFit::FittedText fitted;
    if (const std::optional<TextBox>& wanted = label.Box()) {
        // The box size is a fraction of the viewport as well, so the fit is redone in pixels for
        // each camera.
        const Vector2 boxPixels{wanted->size.x * viewport.width, wanted->size.y * viewport.height};
        fitted = TextFit::Fit(label.Text(), label.SizeClass(), label.LineSpacing(), *wanted, boxPixels, screenHeight, metrics);
        box = TextFit::PlacedBox(boxPixels, label.Anchor(), at);
    } else {
        fitted = TextFit::Measure(label.Text(), label.SizeClass(), label.LineSpacing(), metrics);
    }
    // Only the text is moved out of the fitted result; its size is still needed here and for the
    // shadow.
    DrawnLabel drawn{&label, label.Owner().Name(), std::move(fitted.text), at, fitted.sizeClass, label.Colour(),
                     label.Alignment(), label.Anchor(), label.LineSpacing(), position.z, false,
                     TextFit::PlacedText(fitted.size, label.Anchor(), at), box};
    // The shadow goes in ahead of its label with the same z, and the stable sort keeps it there,
    // so the label is drawn over it. Its bounds and box shift by the same pixel offset, and the
    // copy is taken before the label is moved into the list.
    if (const auto& shadow = label.Shadow()) {
        DrawnLabel copy = drawn;
        copy.screenPosition = at + shadow->pixelOffset;
        copy.colour = shadow->colour;
        copy.isShadow = true;
        copy.bounds = TextFit::PlacedText(fitted.size, label.Anchor(), copy.screenPosition);
        if (box) copy.box = Rect(box->x + shadow->pixelOffset.x, box->y + shadow->pixelOffset.y, box->width, box->height);
        items.emplace_back(std::move(copy));
    }
    items.emplace_back(std::move(drawn));
}

CameraPass MakePass(const Camera& camera, int screenHeight, const std::vector<MeshVisual*>& visuals,
                    const std::vector<ScreenTexture*>& textures, const std::vector<TextLabel*>& labels) {
    CameraPass pass{&camera, camera.View(), camera.PixelViewport(), camera.Clear(), camera.ClearColour(), {}, {}};
    const auto drawsObject = [&camera](const Component& c) { return camera.DrawsLayer(c.Owner().Layer()); };
    for (const MeshVisual* visual : visuals)
        if (drawsObject(*visual))
            pass.meshes.push_back({visual, visual->Shape(), visual->GetTransform().WorldPlacement(), &visual->GetMaterial()});
    const Rect& viewport = pass.pixelViewport;
    for (const ScreenTexture* texture : textures)
        if (drawsObject(*texture) && !texture->IsHidden())
            pass.screenItems.emplace_back(DrawnTexture{texture, texture->Owner().Name(), texture->Texture(), texture->ScreenRect(camera),
                                                       texture->DrawnColour(), texture->GetTransform().Position().z});
    for (const TextLabel* label : labels)
        if (drawsObject(*label) && !label->IsHidden()) AddLabel(*label, viewport, screenHeight, pass.screenItems);
    // Low z is drawn first. Ties keep insertion order, textures before labels: a texture and a
    // label at z 1 and a texture at z 0 come out as texture 0, texture 1, label 1, so text stays
    // on top.
    std::stable_sort(pass.screenItems.begin(), pass.screenItems.end(),
                     [](const ScreenItem& a, const ScreenItem& b) { return ZOf(a) < ZOf(b); });
    return pass;
}

}  // namespace

// The component lists are shared by all passes, so an object on a layer that two cameras draw
// appears in both.
DrawList DrawList::Build() {
    DrawList list{CurrentScreen(), {}, {}};
    const std::vector<MeshVisual*> visuals = Drawable<MeshVisual>();
    const std::vector<ScreenTexture*> textures = Drawable<ScreenTexture>();
    const std::vector<TextLabel*> labels = Drawable<TextLabel>();
    for (const Camera* camera : Camera::InDrawingOrder())
        list.passes.push_back(MakePass(*camera, list.screen.height, visuals, textures, labels));
    return list;
}

// The pointers lead into this list's own passes, so they last only while the list lives and its
// items stay put. A texture drawn by two cameras is found twice.
std::vector<const DrawnTexture*> DrawList::TexturesOf(std::string_view texturePath) const {
    std::vector<const DrawnTexture*> found;
    for (const CameraPass& pass : passes)
        for (const ScreenItem& item : pass.screenItems)
            if (const auto* drawn = std::get_if<DrawnTexture>(&item); drawn && drawn->texture->Path() == texturePath)
                found.push_back(drawn);
    return found;
}

// Immediate labels are checked first. The others are compared by their text as fitted, which can
// differ from the text the label was given.
bool DrawList::ShowsText(std::string_view text) const {
    for (const ImmediateLabel& label : immediateLabels)
        if (label.text == text) return true;
    for (const CameraPass& pass : passes)
        for (const ScreenItem& item : pass.screenItems)
            if (const auto* drawn = std::get_if<DrawnLabel>(&item); drawn && !drawn->isShadow && drawn->text == text)
                return true;
    return false;
}

// A label whose drawn text is empty also gives an empty string, so that result does not prove that
// no label was drawn.
std::string DrawList::TextOf(std::string_view objectName) const {
    for (const CameraPass& pass : passes)
        for (const ScreenItem& item : pass.screenItems)
            if (const auto* drawn = std::get_if<DrawnLabel>(&item);
                drawn && !drawn->isShadow && drawn->objectName == objectName)
                return drawn->text;
    return {};
}

}  // namespace engine
