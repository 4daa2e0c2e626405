/*
 * Turns tap requests given as text into touch input for a run. Each request is parsed into an
 * element path and a frame; when that frame is queued, the path is looked up among the scene's
 * active objects and the match becomes a screen point. The points touched in one call are kept
 * until the next, which lifts them, so frames need to be queued one after another.
 */
#include "apps/football/ScreenTaps.h"

#include <charconv>

#include "apps/football/CommandLineFlags.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "game/ui/framework/ScreenElements.h"

namespace football {

namespace {

// Empty parts are kept, so "a//b" gives "a", "" and "b", and an empty path gives one empty part.
// The parts are views into the path, which must outlive them.
std::vector<std::string_view> PartsOf(std::string_view path) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

// Whether the object and its parents carry the path's names, last part first.
bool EndsWith(const engine::Object& object, const std::vector<std::string_view>& parts) {
    const engine::Object* at = &object;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part, at = at->Parent())
        if (at == nullptr || at->Name() != *part) return false;
    return true;
}

// An inactive object ends the descent, as its children are inactive too. Parents are added before
// their children, which decides which match comes first.
void Gather(engine::Object& object, const std::vector<std::string_view>& parts, std::vector<engine::Object*>& found) {
    if (!object.IsActiveInHierarchy()) return;
    if (EndsWith(object, parts)) found.push_back(&object);
    for (engine::Object* child : object.Children()) Gather(*child, parts, found);
}

}  // namespace

std::optional<ScreenTap> ParseScreenTap(const std::string& text) {
    // Splitting at the last '@' lets a name hold one itself: "a@b@3" is element "a@b" at frame 3.
    const size_t at = text.rfind('@');
    if (at == std::string::npos) return std::nullopt;
    const std::optional<int> frame = ParseNumber<int>(text.substr(at + 1));
    const std::string element = text.substr(0, at);
    if (!frame || *frame < 1 || element.empty()) return std::nullopt;
    for (const std::string_view part : PartsOf(element))
        if (part.empty()) return std::nullopt;
    return ScreenTap{element, *frame};
}

engine::Object* FindTapTarget(std::string_view element) {
    const std::vector<std::string_view> parts = PartsOf(element);
    std::vector<engine::Object*> found;
    for (engine::Object* root : engine::Scene::RootObjects()) Gather(*root, parts, found);
    if (found.empty()) {
        engine::Log::Warning("--tap: no active element \"" + std::string(element) + "\"; nothing touched");
        return nullptr;
    }
    if (found.size() > 1) {
        engine::Log::Warning("--tap: " + std::to_string(found.size()) + " active elements match \"" +
                             std::string(element) + "\"; the first is touched");
    }
    return found.front();
}

engine::Vector2 TapPoint(const engine::Object& element) {
    if (const std::optional<engine::Rect> picture = ScreenElements::ScreenRect(element)) return picture->Center();
    // Without a picture, the position's x and y count as fractions of the camera's viewport: x 0.5
    // in a viewport 1280 wide starting at 0 gives 640.
    const engine::Vector3 at = element.GetTransform().Position();
    const engine::Camera* camera = ScreenElements::CameraOf(element);
    const engine::Rect viewport = camera != nullptr ? camera->PixelViewport() : engine::Rect{};
    return {viewport.x + at.x * viewport.width, viewport.y + at.y * viewport.height};
}

void ScreenTaps::QueueFrame(int frame, engine::InputScript& input) {
    engine::InputFrame touches;
    int finger = 0;
    // The lift reuses the stored point rather than finding the element again, which may have moved
    // or gone since the touch.
    for (const engine::Vector2& point : touching_) touches.AddTouch(finger++, engine::TouchPhase::Ended, point);
    touching_.clear();
    for (const ScreenTap& tap : taps_) {
        if (tap.frame != frame) continue;
        // The lookup waits until the tap's own frame, so it can find elements created during the
        // run.
        if (const engine::Object* target = FindTapTarget(tap.element)) {
            touching_.push_back(TapPoint(*target));
            touches.AddTouch(finger++, engine::TouchPhase::Began, touching_.back());
        }
    }
    if (!touches.touches.empty()) input.Push(touches);
}

void ScreenTaps::WarnOfTapsAfter(int lastFrame) const {
    for (const ScreenTap& tap : taps_) {
        // A tap on the last frame itself counts as reached.
        if (tap.frame <= lastFrame) continue;
        engine::Log::Warning("--tap: the run ended after frame " + std::to_string(lastFrame) + ", before frame " +
                             std::to_string(tap.frame) + "; \"" + tap.element + "\" not touched");
    }
}

}  // namespace football
