/*
 * Pairs each corner transform with the member that receives its screen point, then projects them
 * one by one through the camera.
 */
#include "game/match/framework/GoalCorners.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void GoalCorners::OnFirstFrame() {
    if (renderCam == nullptr) {
        engine::Log::Warning("GoalCorners: no camera set; the goal corners are not projected");
        return;
    }
    // screenPoint is a reference, so writing it in the loop fills the component's own fields even
    // though the table is const.
    const struct {
        engine::Transform* corner;
        engine::Vector3& screenPoint;
    } corners[] = {
        {transLeftDown, leftDownPos},
        {transLeftTop, leftTopPos},
        {transRightDown, rightDownPos},
        {transRightTop, rightTopPos},
    };
    for (const auto& c : corners) {
        if (c.corner == nullptr) {
            engine::Log::Warning("GoalCorners: a corner transform is not set");
            continue;
        }
        c.screenPoint = renderCam->WorldToScreen(c.corner->Position());
    }
}
