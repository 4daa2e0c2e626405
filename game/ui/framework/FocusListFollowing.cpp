/*
 * Finds the list item of a focused node and scrolls its list until that item is inside a window.
 * Follow fixes one target and a direction, and repeated calls of Step bring the list there. A
 * later Follow replaces the running scroll, unless its item is already inside.
 */
#include "game/ui/framework/FocusListFollowing.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace {

float Along(const engine::Vector3& at, bool alongX) { return alongX ? at.x : at.y; }

}  // namespace

// Nodes are matched by address, not by content, so a null from nodeOf simply fails to match.
engine::Object* FocusListFollowing::FindItem(const InputJoystickButtonNode& node, int count,
                                             const std::function<const InputJoystickButtonNode*(int)>& nodeOf,
                                             const std::function<engine::Object*(int)>& itemOf) {
    for (int i = 0; i < count; ++i)
        if (nodeOf(i) == &node) return itemOf(i);
    engine::Log::Error("Not find current node!");
    return nullptr;
}

void FocusListFollowing::Follow(const engine::Object& item, engine::Object& list, const FollowedWindow& window) {
    // Restarts the time mark, so that the first Step does not count the time since an earlier
    // scroll.
    currentRealTime = engine::Time::RealTimeSinceStartup();
    const float at = Along(item.GetTransform().Position(), window.alongX);
    const float listAt = Along(list.GetTransform().LocalPosition(), window.alongX);
    float target = 0.0f;
    if (at < window.lower) {
        currentMoveState = window.alongX ? MoveMode::MoveRight : MoveMode::MoveTop;
        // With lower at 0.2, the item at 0.05 and the list at 1.0, the target is 1.0 + 0.15 =
        // 1.15.
        target = listAt + (window.lower - at);
    } else if (at > window.upper) {
        currentMoveState = window.alongX ? MoveMode::MoveLeft : MoveMode::MoveDown;
        target = listAt - (at - window.upper);
    } else {
        return;
    }
    // The range may put the target behind the direction of travel; the first Step then counts it
    // as passed and sets the list there at once.
    if (window.rangeMin) target = std::max(target, *window.rangeMin);
    if (window.rangeMax) target = std::min(target, *window.rangeMax);
    currentMoveYDes = target;
    movingList = &list;
    alongX = window.alongX;
}

void FocusListFollowing::Step() {
    if (currentMoveState == MoveMode::Stop || movingList == nullptr) return;
    const float now = engine::Time::RealTimeSinceStartup();
    const bool rising = currentMoveState == MoveMode::MoveTop || currentMoveState == MoveMode::MoveRight;
    const float step = MoveSpeed * (now - currentRealTime) * (rising ? 1.0f : -1.0f);
    currentRealTime = now;
    engine::Vector3 at = movingList->GetTransform().LocalPosition();
    float& along = alongX ? at.x : at.y;
    along += step;
    if (rising ? along >= currentMoveYDes : along <= currentMoveYDes) {
        along = currentMoveYDes;
        currentMoveState = MoveMode::Stop;
    }
    movingList->GetTransform().SetLocalPosition(at);
}
