/*
 * Sends a light round a button by handing it from one edge segment to the next. Show works out the
 * upright speed and the handover points, and the manager's OnFrame steps currentHeadPos from edge
 * to edge, while each segment moves itself in its own OnFrame. A handover does not stop the old
 * segment: it runs on to its own end, so two segments can be moving at once. After the left edge
 * all are stopped, and UpdateTime measures the pause before the next round.
 */
#include "game/ui/screens/UI_TeamManagementEffectManage.h"

#include <cmath>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/match/framework/MyRange.h"

void UI_TeamManagementEffect::StartMove(engine::Vector3 start, float speed, engine::Vector3 end, EdgeEffectState state) {
    GetTransform().SetLocalPosition(start);
    Owner().SetActive(true);
    CurrentMoveState = state;
    EndPosition = end;
    MoveSpeed = speed;
}

void UI_TeamManagementEffect::StopMove() {
    // Puts the segment exactly on its end, whatever the last frame's step overshot.
    GetTransform().SetLocalPosition(EndPosition);
    Owner().SetActive(false);
    CurrentMoveState = EdgeEffectState::Stop;
}

engine::Vector3 UI_TeamManagementEffect::Position() const { return GetTransform().LocalPosition(); }

void UI_TeamManagementEffect::OnFrame() {
    engine::Vector3 at = Position();
    const float step = MoveSpeed * engine::Time::Delta();
    bool arrived = false;
    switch (CurrentMoveState) {
        case EdgeEffectState::MoveLeft:
            at.x -= step;
            // Each direction tests for reaching or passing the end, since a step rarely lands
            // exactly on it.
            arrived = at.x <= EndPosition.x;
            break;
        case EdgeEffectState::MoveRight:
            at.x += step;
            arrived = at.x >= EndPosition.x;
            break;
        case EdgeEffectState::MoveTop:
            at.y += step;
            arrived = at.y >= EndPosition.y;
            break;
        case EdgeEffectState::MoveDown:
            at.y -= step;
            arrived = at.y <= EndPosition.y;
            break;
        case EdgeEffectState::Stop:
            return;
    }
    GetTransform().SetLocalPosition(at);
    if (arrived) StopMove();
}

void UI_TeamManagementEffectManage::Show() {
    StopAllRunning();
    StartDelayed(kFirstStart, engine::TimeBase::Scaled, [this] { RestartRunning(); });
    // Scales the speed so that an upright edge takes as long as the bottom one: with Xspeed 0.1,
    // 0.1 * 3.01 / 2.215 is about 0.136.
    Yspeed = std::fabs(Xspeed * (kLeft.end.y - kLeft.start.y) / (kDown.start.x - kDown.end.x));
    // 0.988 - 1.2285 = -0.2405, well before the top edge's end at 0.995, so the right segment sets
    // off while the top one is still moving.
    TopArriveXpos = kRight.start.x - 1.2285f;
    RightArriveYpos = kDown.start.y;
    DownArriveXpos = kLeft.start.x;
}

void UI_TeamManagementEffectManage::StopAllRunning() {
    const std::pair<UI_TeamManagementEffect*, const Edge*> segments[] = {
        {topLineEffect, &kTop}, {rightLineEffect, &kRight}, {downLineEffect, &kDown}, {leftLineEffect, &kLeft}};
    for (const auto& [segment, edge] : segments) {
        if (segment == nullptr) continue;
        // Set before StopMove, which jumps to EndPosition; a segment that has not run yet would
        // otherwise go to its default position.
        segment->EndPosition = edge->end;
        segment->StopMove();
    }
}

void UI_TeamManagementEffectManage::RestartRunning() {
    // OnFrame calls this on every frame once UpdateTime has passed kPause, also during a round;
    // only an idle light may start.
    if (currentHeadPos != LineHeadPos::Null) return;
    UpdateTime = 0.0f;
    currentHeadPos = LineHeadPos::Top;
    TimeEnable = true;
    // With the handover at -0.2405 the start lies between -1.22 and -0.6405, which leaves at least
    // 0.4 units of top edge to run before the right segment starts.
    const float x = MyRange::GetRandomFloat(MyRange::TickSeed(), kTop.start.x, TopArriveXpos - 0.4f);
    startPostion = {x, kTop.start.y, kTop.start.z};
    Start(topLineEffect, startPostion, Xspeed, kTop, EdgeEffectState::MoveRight);
    endPosition = kLeft.end;
}

void UI_TeamManagementEffectManage::ReSetTime() {
    UpdateTime = 0.0f;
    TimeEnable = true;
}

void UI_TeamManagementEffectManage::Start(UI_TeamManagementEffect* segment, engine::Vector3 from, float speed,
                                          const Edge& edge, EdgeEffectState state) {
    if (segment != nullptr) segment->StartMove(from, speed, edge.end, state);
}

bool UI_TeamManagementEffectManage::Stopped(const UI_TeamManagementEffect* segment) {
    // A missing segment counts as stopped, so the round passes over its edge instead of waiting
    // there for ever.
    return segment == nullptr || segment->CurrentMoveState == EdgeEffectState::Stop;
}

void UI_TeamManagementEffectManage::OnFrame() {
    UpdateTime += engine::Time::Delta();
    if (UpdateTime >= kPause && TimeEnable) RestartRunning();
    switch (currentHeadPos) {
        case LineHeadPos::Top:
            if (Stopped(topLineEffect) || topLineEffect->Position().x >= TopArriveXpos) {
                Start(rightLineEffect, kRight.start, Yspeed, kRight, EdgeEffectState::MoveDown);
                currentHeadPos = LineHeadPos::Right;
            }
            break;
        case LineHeadPos::Right:
            if (Stopped(rightLineEffect) || rightLineEffect->Position().y <= RightArriveYpos) {
                Start(downLineEffect, kDown.start, Xspeed, kDown, EdgeEffectState::MoveLeft);
                currentHeadPos = LineHeadPos::Down;
            }
            break;
        case LineHeadPos::Down:
            if (Stopped(downLineEffect) || downLineEffect->Position().x <= DownArriveXpos) {
                Start(leftLineEffect, kLeft.start, Yspeed, kLeft, EdgeEffectState::MoveTop);
                currentHeadPos = LineHeadPos::Left;
            }
            break;
        case LineHeadPos::Left:
            if (Stopped(leftLineEffect) || leftLineEffect->Position().y >= endPosition.y) {
                StopAllRunning();
                // The pause is counted from here, the end of the round.
                UpdateTime = 0.0f;
                currentHeadPos = LineHeadPos::Null;
                TimeEnable = true;
            }
            break;
        case LineHeadPos::Null:
            break;
    }
}
