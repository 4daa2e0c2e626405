/*
 * Measures the item once against its camera, then compares its rectangle with the view each frame
 * and switches the content when the two disagree. The active flag of objectEmptyObject is the only
 * memory of what is shown, so that object has to be one that ShowContent and HideContent switch.
 */
#include "game/ui/framework/ScrollingListItem.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/UIScreen.h"

namespace {

// The part of `size` that `length` is; 0 for a size of nothing.
float Fraction(float length, float size) { return size > 0.0f ? length / size : 0.0f; }

}  // namespace

void ScrollingListItem::OnFirstFrame() {
    if (mainChildTexture == nullptr) mainChildTexture = Owner().Get<engine::ScreenTexture>();
    if (mainChildTexture == nullptr) {
        engine::Log::Error("add guitexture to " + Owner().Name());
        return;
    }
    const engine::Rect inset = mainChildTexture->PixelInset();
    if (inset.width < 0.0f || inset.height < 0.0f)
        engine::Log::Warning(mainChildTexture->Owner().Name() + "'s  pixelInset.width or height could't < 0");
    const engine::Rect pixels = renderCamera != nullptr
                                    ? renderCamera->PixelViewport()
                                    : engine::Rect(0.0f, 0.0f, 1.0f * engine::Screen::width, 1.0f * engine::Screen::height);
    if (pixels.width <= 0.0f || pixels.height <= 0.0f)
        engine::Log::Warning(Owner().Name() + ": its camera draws no pixels; the item is taken as of no size");
    // Not measured again, so a later change of inset or viewport is not followed. 200 pixels in a
    // viewport of 800 give 0.25.
    relativeWidthHeight = {Fraction(inset.width, pixels.width), Fraction(inset.height, pixels.height)};
    measured = true;
}

bool ScrollingListItem::isInScreen() const {
    if (mainChildTexture == nullptr) return false;
    const engine::Vector3 p = mainChildTexture->GetTransform().Position();
    const engine::Vector3 s = mainChildTexture->GetTransform().LocalScale();
    const engine::Vector2 r = relativeWidthHeight;
    // The scale widens the rectangle by half on each side, and touching an edge still counts as in
    // view. With scale 0 and r.x 0.25, an item at x -0.2 reaches to 0.05 and is in; at -0.3 it
    // ends at -0.05 and is out.
    return !(p.x - s.x / 2 > 1.0f || p.y - s.y / 2 > 1.0f || p.x + r.x + s.x / 2 < 0.0f || p.y + r.y + s.y / 2 < 0.0f);
}

void ScrollingListItem::ShowContent() {
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    // Has to follow the switching, which turns on every descendant, even those the look wants off.
    ApplyLook();
}

void ScrollingListItem::HideContent() {
    ScreenPattern::SetActiveWithChildren(Owner(), false);
    Owner().SetActive(true);
}

void ScrollingListItem::OnFrame() {
    if (!measured || !culling || objectEmptyObject == nullptr) return;
    const bool inView = isInScreen();
    const bool shown = objectEmptyObject->ActiveSelf();
    if (inView && !shown)
        ShowContent();
    else if (!inView && shown)
        HideContent();
}
