/*
 * Judges a frame from its draw list: whether each visible text stays in its box and on its panel,
 * whether texts of one screen lie on each other, and whether anything is drawn above the loading
 * curtain or the lesson. A Checker flattens the camera passes into one sequence, where a later
 * item lies over an earlier one. It works out what is seen of each text before it compares any.
 * The curtain and lesson are looked up live, so the list must belong to the scene as it stands.
 * ReadsRight checks a new list at once, while FrameWatch collects faults at frame ends for
 * NoFaults to report.
 */
#include "tests/game/ui/LayoutCheck.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/UIBase.h"
#include "game/ui/framework/UI_GameLoading.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/screens/UI_Tutorial.h"

namespace layoutcheck {

namespace {

using engine::DrawnLabel;
using engine::DrawnTexture;
using engine::Rect;

// In pixels. A text may stick out this far on each side, and an overlap must be larger than this
// in both directions to count.
constexpr float kTolerance = 1.0f;

// Points into the draw list without copying, so the list must outlive the Checker.
struct Drawn {
    const engine::ScreenItem* item;
    const engine::CameraPass* pass;
    size_t order;  // across the whole frame
};

// Each kind of item keeps a pointer to the component that drew it; visit reaches it without
// knowing the kind.
const engine::Component& SourceOf(const engine::ScreenItem& item) {
    return std::visit([](const auto& drawn) -> const engine::Component& { return *drawn.source; }, item);
}
const engine::Object& OwnerOf(const engine::ScreenItem& item) { return SourceOf(item).Owner(); }

std::string PathOf(const engine::Object& object) {
    std::string path = object.Name();
    for (const engine::Object* up = object.Parent(); up != nullptr; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

std::string Describe(const engine::ScreenItem& item) {
    std::string text = PathOf(OwnerOf(item));
    if (const auto* label = std::get_if<DrawnLabel>(&item)) text += " \"" + label->text + "\"";
    return text;
}

// The screen an element belongs to: the nearest object up from it with a screen on it.
const void* ScreenOf(const engine::ScreenItem& item) {
    const engine::Object& owner = OwnerOf(item);
    if (const UIBase* screen = owner.GetInParent<UIBase>()) return screen;
    const engine::Object* root = &owner;
    while (root->Parent() != nullptr) root = root->Parent();
    // With no screen above it, the topmost object stands in. The result is only compared for
    // equality, which is why a screen and an object can share one untyped pointer.
    return root;
}

// An object counts as part of itself. A null whole gives false, because the walk ends before
// comparing null.
bool IsPartOf(const engine::Object& object, const engine::Object* whole) {
    for (const engine::Object* up = &object; up != nullptr; up = up->Parent())
        if (up == whole) return true;
    return false;
}

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.xMin(), b.xMin());
    const float right = std::min(a.xMax(), b.xMax());
    const float bottom = std::max(a.yMin(), b.yMin());
    const float top = std::min(a.yMax(), b.yMax());
    // Rectangles that only touch have no intersection: 0 to 10 and 10 to 20 give nothing.
    if (right <= left || top <= bottom) return std::nullopt;
    return Rect(left, bottom, right - left, top - bottom);
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() - kTolerance && inner.xMax() <= outer.xMax() + kTolerance &&
           inner.yMin() >= outer.yMin() - kTolerance && inner.yMax() <= outer.yMax() + kTolerance;
}

bool Overlap(const Rect& a, const Rect& b) {
    const std::optional<Rect> both = Intersection(a, b);
    // Texts sharing a strip 0.8 pixels high do not overlap, however wide the strip is.
    return both && both->width > kTolerance && both->height > kTolerance;
}

bool SameColour(engine::Rgba8 a, engine::Rgba8 b) {
    // The difference allowed in each channel: 100 and 108 count as the same, 100 and 109 do not.
    constexpr int kClose = 8;
    return std::abs(a.r - b.r) <= kClose && std::abs(a.g - b.g) <= kClose && std::abs(a.b - b.b) <= kClose &&
           std::abs(a.a - b.a) <= kClose;
}

// How many pixels from (x, y) in the step's direction differ from the picture's middle colour,
// 0 when more than a tenth of the picture does (no frame: a picture, not a panel).
int Rim(const engine::Image& picture, int x, int y, int dx, int dy) {
    const engine::Rgba8 middle = picture.At(picture.width / 2, picture.height / 2);
    // A picture 64 pixels wide gives 6, so up to 7 pixels are looked at. A frame 5 pixels thick
    // returns 5; one thicker than 6 finds no match and counts as no frame.
    const int most = (dx != 0 ? picture.width : picture.height) / 10;
    for (int step = 0; step <= most; ++step)
        if (SameColour(picture.At(x + dx * step, y + dy * step), middle)) return step;
    return 0;
}

// The drawn rectangle less the picture's frame, scaled as drawn.
Rect InsideOf(const DrawnTexture& texture) {
    const Rect& drawn = texture.screenRect;
    const engine::Image& picture = texture.texture->Picture();
    // Too small to have a frame around a middle. This also keeps zero sizes out of the divisions
    // and pixel reads below.
    if (picture.width < 3 || picture.height < 3) return drawn;
    // Screen pixels per picture pixel: a 40 pixel picture drawn 80 wide gives 2, so a rim of 3
    // takes 6 off that side.
    const float sx = drawn.width / static_cast<float>(picture.width);
    const float sy = drawn.height / static_cast<float>(picture.height);
    const int w = picture.width, h = picture.height;
    const float left = Rim(picture, 0, h / 2, 1, 0) * sx;
    const float right = Rim(picture, w - 1, h / 2, -1, 0) * sx;
    const float top = Rim(picture, w / 2, 0, 0, 1) * sy;  // rows run from the top down
    const float bottom = Rim(picture, w / 2, h - 1, 0, -1) * sy;
    // The rectangle's y runs upwards from its bottom edge, so the bottom rim moves y while the top
    // rim only shortens the height.
    return {drawn.x + left, drawn.y + bottom, drawn.width - left - right, drawn.height - top - bottom};
}

// Whether the texture hides what it is drawn over: drawn at four fifths of full alpha or more,
// its picture's middle included.
bool Opaque(const DrawnTexture& texture) {
    const engine::Image& picture = texture.texture->Picture();
    // Guards the read of the middle pixel; an empty picture hides nothing.
    if (picture.width == 0 || picture.height == 0) return false;
    const float alpha = picture.At(picture.width / 2, picture.height / 2).a / 255.0f;
    // The tint's alpha is capped at 1 so that a strong tint cannot make a half-transparent picture
    // count as opaque: 0.5 with a tint of 2 stays 0.5.
    return alpha * std::min(texture.colour.a, 1.0f) >= 0.8f;
}

std::string Text(const Rect& r) {
    std::ostringstream text;
    text << r;
    return text.str();
}

// Serves one list and one run: the faults add up and are not cleared between checks.
class Checker {
public:
    explicit Checker(const engine::DrawList& list) {
        // The size before the push becomes the item's order, so order is also its index in drawn_
        // and in seen_.
        for (const engine::CameraPass& pass : list.passes)
            for (const engine::ScreenItem& item : pass.screenItems) drawn_.push_back({&item, &pass, drawn_.size()});
        seen_.resize(drawn_.size());
    }

    std::vector<std::string> Overlays() {
        // The lesson may have the curtain above it, but the curtain allows nothing above itself
        // except its own parts.
        CheckOverlay(CurtainObject(), CurtainTexture());
        CheckOverlay(LessonObject(), FirstLessonPanel());
        return faults_;
    }

    std::vector<std::string> All() {
        // Has to finish for the whole list first, because CheckOverlaps reads the entries of texts
        // drawn later. Shadows and textures keep an empty entry.
        for (const Drawn& d : drawn_)
            if (const auto* label = std::get_if<DrawnLabel>(d.item); label != nullptr && !label->isShadow) seen_[d.order] = Seen(d);
        for (const Drawn& d : drawn_) {
            const auto* label = std::get_if<DrawnLabel>(d.item);
            if (label == nullptr || label->isShadow) continue;
            const std::optional<Rect>& seen = seen_[d.order];
            // A text that is clipped away or covered cannot read wrong, so it is left out of the
            // checks.
            if (!seen) continue;
            CheckBoxAndPanel(d, *label, *seen);
            CheckOverlaps(d, *seen);
        }
        return Overlays();
    }

private:
    void CheckBoxAndPanel(const Drawn& d, const DrawnLabel& label, const Rect& shown) {
        if (label.box) {
            // The shown part is already clipped to the viewport, so the box is clipped too and
            // both are compared over the same area. A box wholly outside the viewport is a fault.
            const std::optional<Rect> box = Intersection(*label.box, d.pass->pixelViewport);
            if (!box || !Inside(shown, *box))
                faults_.push_back(Describe(*d.item) + " at " + Text(label.bounds) + " leaves its box " + Text(*label.box));
        }
        // The panel is picked by the centre of the visible part, so a text that spills over an
        // edge is still held against the panel it mostly lies on.
        const Drawn* panel = PanelUnder(d, shown.Center());
        const std::optional<Rect> inside =
            panel != nullptr ? Intersection(InsideOf(std::get<DrawnTexture>(*panel->item)), d.pass->pixelViewport) : std::nullopt;
        // With a panel the text must stay within its frame, not just its drawn rectangle; without
        // one the viewport is the area.
        const Rect area = panel != nullptr ? inside.value_or(Rect()) : d.pass->pixelViewport;
        if (!Inside(shown, area)) {
            faults_.push_back(Describe(*d.item) + " at " + Text(label.bounds) + " leaves its panel " +
                              (panel != nullptr ? Describe(*panel->item) : std::string("(the viewport)")) + " " + Text(area));
        }
    }

    // The smallest texture of the label's screen and camera drawn before it under the point.
    const Drawn* PanelUnder(const Drawn& label, engine::Vector2 point) const {
        // The smallest match is the innermost one: under a label on a 200 x 50 button in an 800 x
        // 600 window, the button wins with 10000 against 480000. On equal areas the one drawn
        // first stays.
        const Drawn* panel = nullptr;
        float smallest = 0.0f;
        const void* screen = ScreenOf(*label.item);
        for (const Drawn& d : drawn_) {
            // The list is in drawing order, so nothing after this point can lie under the label.
            if (d.order >= label.order) break;
            const auto* texture = std::get_if<DrawnTexture>(d.item);
            if (texture == nullptr || d.pass != label.pass || !texture->screenRect.Contains(point)) continue;
            // The lesson's panels and pointers lie over other content and are not a background
            // that a text has to fit.
            if (ScreenOf(*d.item) != screen || IsLessonPanel(texture->source) || IsLessonPointer(*texture->source)) continue;
            const float area = texture->screenRect.width * texture->screenRect.height;
            if (panel == nullptr || area < smallest) {
                panel = &d;
                smallest = area;
            }
        }
        return panel;
    }

    // The text's visible part, or nothing when it is clipped away or hidden under a texture drawn
    // after it (a window over the screen, a row over a panel).
    std::optional<Rect> Seen(const Drawn& d) const {
        const auto& label = std::get<DrawnLabel>(*d.item);
        const std::optional<Rect> shown = Intersection(label.bounds, d.pass->pixelViewport);
        if (!shown) return std::nullopt;
        // One opaque texture must cover the whole visible part by itself. A partly covered text
        // still counts as seen, and so does one that only several textures cover together.
        for (const Drawn& later : drawn_) {
            const auto* texture = std::get_if<DrawnTexture>(later.item);
            // Lesson panels never count as hiding, so the texts beneath them are still checked
            // while a lesson shows.
            if (later.order <= d.order || texture == nullptr || IsLessonPanel(texture->source) || !Opaque(*texture)) continue;
            // The cover is clipped by its own camera's viewport, which may differ from the text's.
            const std::optional<Rect> covering = Intersection(texture->screenRect, later.pass->pixelViewport);
            if (covering && Inside(*shown, *covering)) return std::nullopt;
        }
        return shown;
    }

    // Texts of the same screen drawn after this one must not lie on it.
    void CheckOverlaps(const Drawn& d, const Rect& seen) {
        const void* screen = ScreenOf(*d.item);
        for (const Drawn& later : drawn_) {
            const auto* label = std::get_if<DrawnLabel>(later.item);
            // Looking only at later texts reports each pair once and keeps a text from being
            // compared with itself. Texts of different screens may lie on each other, as when a
            // window opens over a menu.
            if (later.order <= d.order || label == nullptr || label->isShadow || ScreenOf(*later.item) != screen) continue;
            // Uses what is seen of both texts, so one hidden under a window causes no fault.
            if (const std::optional<Rect>& other = seen_[later.order]; other && Overlap(seen, *other))
                faults_.push_back(Describe(*later.item) + " lies on " + Describe(*d.item));
        }
    }

    // Everything drawn from the overlay's first element on must be part of it, or of the curtain.
    void CheckOverlay(const engine::Object* overlay, const engine::ScreenTexture* first) {
        // An overlay that does not exist has nothing to check; the same goes below for one that is
        // not drawn in this frame.
        if (overlay == nullptr || first == nullptr) return;
        // Matches by the component's address, so it finds the very element and not one of the same
        // name.
        const auto start = std::find_if(drawn_.begin(), drawn_.end(), [first](const Drawn& d) { return &SourceOf(*d.item) == first; });
        if (start == drawn_.end()) return;
        for (auto it = start; it != drawn_.end(); ++it) {
            const engine::Object& owner = OwnerOf(*it->item);
            // If the first element has order 40, each item from 40 on must belong. The curtain is
            // let through because it may cover the lesson.
            if (!IsPartOf(owner, overlay) && !IsPartOf(owner, CurtainObject()))
                faults_.push_back(Describe(*it->item) + " is drawn above " + PathOf(*overlay));
        }
    }

    static const engine::Object* CurtainObject() {
        const UI_Manage* screens = UI_Manage::GetInstance();
        // The manager can exist without a loading screen, so both pointers are tested.
        return screens != nullptr && screens->uiGameLoading != nullptr ? &screens->uiGameLoading->Owner() : nullptr;
    }
    static const engine::ScreenTexture* CurtainTexture() {
        const UI_Manage* screens = UI_Manage::GetInstance();
        return screens != nullptr && screens->uiGameLoading != nullptr ? screens->uiGameLoading->LoadingBackground : nullptr;
    }
    static const engine::Object* LessonObject() {
        const UI_Tutorial* lesson = UI_Tutorial::GetInstance();
        return lesson != nullptr ? &lesson->Owner() : nullptr;
    }
    static bool IsLessonPanel(const engine::ScreenTexture* texture) {
        const UI_Tutorial* lesson = UI_Tutorial::GetInstance();
        // Without a lesson no texture is its panel, and the callers then treat each texture alike.
        return lesson != nullptr && std::find(lesson->guiTextures.begin(), lesson->guiTextures.end(), texture) != lesson->guiTextures.end();
    }
    // The lesson's finger and arrows move over the screen they point at: no text sits in them.
    static bool IsLessonPointer(const engine::ScreenTexture& texture) {
        const UI_Tutorial* lesson = UI_Tutorial::GetInstance();
        if (lesson == nullptr) return false;
        // A pointer may be made of several objects, so each texture is tested against the whole
        // branch under it.
        for (const engine::Object* pointer : {lesson->objectFinger, lesson->objectArrowCurve, lesson->objectArrowStraight})
            if (pointer != nullptr && IsPartOf(texture.Owner(), pointer)) return true;
        return false;
    }
    // The lesson's dimming panel drawn first.
    const engine::ScreenTexture* FirstLessonPanel() const {
        const UI_Tutorial* lesson = UI_Tutorial::GetInstance();
        if (lesson == nullptr) return nullptr;
        // Walks the draw list on the outside, so the result is the panel drawn first and not the
        // first one in guiTextures.
        for (const Drawn& d : drawn_)
            for (const engine::ScreenTexture* panel : lesson->guiTextures)
                if (panel != nullptr && &SourceOf(*d.item) == panel) return panel;
        return nullptr;
    }

    // In drawing order across the camera passes; searches rely on that order to stop early or to
    // start at an overlay.
    std::vector<Drawn> drawn_;
    std::vector<std::optional<Rect>> seen_;  // by order: what is seen of each text
    // Shared by all the checks, so All returns the faults of the texts and then those of the
    // overlays.
    std::vector<std::string> faults_;
};

}  // namespace

// A new Checker for each call, so no fault carries over from one list to the next.
std::vector<std::string> Faults(const engine::DrawList& list) { return Checker(list).All(); }
std::vector<std::string> OverlayFaults(const engine::DrawList& list) { return Checker(list).Overlays(); }

::testing::AssertionResult ReadsRight(const std::string& where) {
    // Builds the list from the scene as it stands and runs no frame, so the caller must first
    // bring the screen to the state it wants judged.
    const engine::DrawList list = engine::DrawList::Build();
    const std::vector<std::string> faults = Faults(list);
    if (faults.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << where << " at " << list.screen.width << " x " << list.screen.height << " does not read right:";
    for (const std::string& fault : faults) failure << "\n  " << fault;
    return failure;
}

void FrameWatch::OnFrameEnd() {
    constexpr size_t kFaultsKept = 20;
    // Tested once per frame and not per fault, so the list can end above 20: with 19 kept and 5
    // new ones it holds 24 and then stops growing.
    if (faults_.size() >= kFaultsKept) return;
    const int frame = engine::Time::FrameCount();
    const engine::DrawList& list = engine::FrameDrawing::Instance().Current();
    // The full check runs on frames divisible by checkAllEvery_: with 10, on frames 10, 20 and so
    // on. With 0 it never runs, and testing for that first keeps the remainder from dividing by
    // zero. The other frames get the overlay check alone.
    const bool all = checkAllEvery_ > 0 && frame % checkAllEvery_ == 0;
    for (const std::string& fault : all ? Faults(list) : OverlayFaults(list)) faults_.push_back("frame " + std::to_string(frame) + ": " + fault);
}

::testing::AssertionResult FrameWatch::NoFaults() const {
    // Reads what was collected without clearing it, so asking twice gives the same answer as long
    // as no frame ends in between.
    if (faults_.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "frames between the checked screens that do not read right:";
    for (const std::string& fault : faults_) failure << "\n  " << fault;
    return failure;
}

}  // namespace layoutcheck
