/*
 * Scrolls a list of rows by moving the list's own object, and runs a row's action when it is
 * tapped. Each frame the first touch goes through Began, Moved and Released, then the wheel is
 * read, and last a list left beyond a limit is put back. Rules decide the axis, whether the input
 * flag gates the frame, and whether taps are found here or taken from the buttons' click flags. A
 * derived list calls TakeLayout before CreateItems and the placing methods, which read the layout
 * it stores.
 */
#include "game/ui/framework/TopToDownList.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/ui/framework/MouseWheel.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// Shares of the screen: the first is measured per axis against width and height, the second
// against the width alone.
constexpr float kDisarmingDrag = 0.05f;
constexpr float kLongestTap = 0.01f;

float ScreenWidth() { return static_cast<float>(engine::Screen::width); }
float ScreenHeight() { return static_cast<float>(engine::Screen::height); }
Vector3 Point(Vector2 at) { return {at.x, at.y, 0.0f}; }

}  // namespace

bool TopToDownList::JudgeIfTouchInCamera(Vector3 pos) const { return MouseWheel::InViewport(listItemPara.renderCamera, {pos.x, pos.y}); }

void TopToDownList::MoveAll(float dx, float dy, float dz) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + Vector3{dx, dy, dz});
}

// Only rows that exist now are changed; CreateItems does not set the button state of rows it makes
// later.
void TopToDownList::EnableButtons() {
    input = true;
    for (int i = 0; i < RowCount(); ++i)
        if (MyButton* button = ButtonOf(i)) button->buttonState = ButtonState::Normal;
}

void TopToDownList::DisableButtons() {
    input = false;
    for (int i = 0; i < RowCount(); ++i)
        if (MyButton* button = ButtonOf(i)) button->buttonState = ButtonState::Disable;
}

float TopToDownList::Offset() const {
    const Vector3 at = GetTransform().LocalPosition();
    return rules_.alongX ? at.x : at.y;
}

// Changes only the scrolling axis; the other two coordinates stay.
void TopToDownList::SetOffset(float offset) {
    Vector3 at = GetTransform().LocalPosition();
    (rules_.alongX ? at.x : at.y) = offset;
    GetTransform().SetLocalPosition(at);
}

// The index is not checked here, so it must lie within items. A null result stands for a failed
// row or one without a button.
MyButton* TopToDownList::ButtonOf(int index) const {
    const TopToDownListItem* row = items[static_cast<size_t>(index)];
    return row != nullptr ? row->bt_Choose : nullptr;
}

// Null when the scene has no such object; TakeLayout accepts a null camera and then skips the
// viewport.
engine::Camera* TopToDownList::SceneCamera(std::string_view objectName) {
    const engine::Object* object = engine::Scene::Find(objectName);
    return object != nullptr ? object->Get<engine::Camera>() : nullptr;
}

void TopToDownList::TakeLayout(const TopToDownIteamPara& layout) {
    listItemPara = layout;
    if (listItemPara.renderCamera != nullptr) listItemPara.renderCamera->SetViewport(listItemPara.camNormalizedViewPortRect);
}

// Destroys the earlier rows and makes new ones without placing them. If the template fails, the
// remaining entries stay null, which is why loops over the rows test for it.
void TopToDownList::CreateItems(std::string_view rowTemplate, int count) {
    for (TopToDownListItem* row : items)
        if (row != nullptr) engine::Scene::Destroy(&row->Owner());
    items.assign(static_cast<size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        engine::Object* object = engine::Templates::Instantiate(rowTemplate, &Owner());
        if (object == nullptr) break;
        TopToDownListItem* row = object->Get<TopToDownListItem>();
        items[static_cast<size_t>(i)] = row;
        if (row == nullptr) continue;
        row->renderCamera = listItemPara.renderCamera;
        if (row->bt_Choose != nullptr) row->bt_Choose->renderCam = listItemPara.renderCamera;
    }
}

// Row i stands i steps from the start, so a negative YSpacing runs downwards. The depth set by the
// template is kept.
void TopToDownList::PlaceInColumn() {
    for (int i = 0; i < RowCount(); ++i) {
        if (items[static_cast<size_t>(i)] == nullptr) continue;
        engine::Transform& row = items[static_cast<size_t>(i)]->GetTransform();
        const Vector2 start = listItemPara.StartPostion;
        row.SetLocalPosition({start.x, start.y + listItemPara.YSpacing * static_cast<float>(i), row.LocalPosition().z});
    }
}

void TopToDownList::PlaceInGrid(int perLine, bool subtractsYSpacing) {
    const float lineStep = subtractsYSpacing ? -listItemPara.YSpacing : listItemPara.YSpacing;
    for (int i = 0; i < RowCount(); ++i) {
        if (items[static_cast<size_t>(i)] == nullptr) continue;
        engine::Transform& row = items[static_cast<size_t>(i)]->GetTransform();
        const Vector2 start = listItemPara.StartPostion;
        row.SetLocalPosition({start.x + listItemPara.XSpacing * static_cast<float>(i % perLine),
                              start.y + lineStep * static_cast<float>(i / perLine), row.LocalPosition().z});
    }
}

void TopToDownList::OnFrame() {
    // A gated list stands still while input is off: no drag, wheel, tap or return to a limit.
    if (rules_.gate && !input) return;
    if (AndroidZandorInteract::IsTVModeGame && rules_.taps == Taps::Own) PressedRows();
    const std::vector<engine::Touch>& touches = engine::Input::Main().Touches();
    if (!touches.empty()) {
        const engine::Touch& touch = touches.front();
        switch (touch.phase) {
            case TouchPhase::Began:
                Began(touch.position);
                break;
            case TouchPhase::Moved:
                Moved(touch.position);
                break;
            case TouchPhase::Ended:
                Released(touch.position, true);
                break;
            case TouchPhase::Canceled:
                Released(touch.position, false);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    Wheel();
    // Comes after the touch and the wheel, so a list released beyond a limit is back within it in
    // the same frame.
    Return();
    if (rules_.taps == Taps::Click) ClickedRows();
}

void TopToDownList::PressedRows() {
    for (int i = 0; i < RowCount(); ++i) {
        MyButton* button = ButtonOf(i);
        if (button == nullptr || !button->isClick) continue;
        // Cleared before the action, so that one click runs it once.
        button->isClick = false;
        if (rules_.tvClickSetsTouchingIndex) touchingIndex = i;
        RowAction(i);
    }
}

void TopToDownList::Began(Vector2 at) {
    // A touch that starts outside the viewport leaves touchPictureArea false, so Moved and
    // Released ignore the rest of that gesture.
    if (!JudgeIfTouchInCamera(Point(at))) return;
    touchPictureArea = true;
    touchBeginPosition = Point(at);
    lastTouchPosition = at;
    // A new touch takes hold of the list, so a pending return is dropped.
    beginUniformRunTrigger = false;
    if (rules_.taps != Taps::Own) return;
    isTouchingPlayerItemButton = false;
    for (int i = 0; i < RowCount(); ++i)
        if (MyButton* button = ButtonOf(i)) button->isClick = false;
    // Arms the first row in index order whose button holds the point. If none does, touchingIndex
    // keeps its old value and only isTouchingPlayerItemButton tells that nothing is armed.
    for (int i = 0; i < RowCount(); ++i) {
        if (rules_.skipsTouchingIndex && i == touchingIndex) continue;
        MyButton* button = ButtonOf(i);
        if (button == nullptr || !RowTakesTouch(i) || !button->IsPosIn(at)) continue;
        isTouchingPlayerItemButton = true;
        touchingIndex = i;
        break;
    }
}

void TopToDownList::Moved(Vector2 at) {
    if (!touchPictureArea) return;
    touchEndPosition = Point(at);
    const float moved = rules_.alongX ? at.x - lastTouchPosition.x : at.y - lastTouchPosition.y;
    lastTouchPosition = at;
    // Divided by the height on both axes, so a pixel counts the same either way: 72 pixels on a
    // 720-pixel-high screen is 0.1, before MoveSpeed.
    DragBy(moved / ScreenHeight());
    if (rules_.taps != Taps::Own) return;
    touchMovePos = {(touchEndPosition.x - touchBeginPosition.x) / ScreenWidth(),
                    (touchEndPosition.y - touchBeginPosition.y) / ScreenHeight()};
    // Measured from where the touch began, and both axes must pass the limit: on 1280 by 720 that
    // is more than 64 pixels across and more than 36 up or down.
    if (std::abs(touchMovePos.x) > kDisarmingDrag && std::abs(touchMovePos.y) > kDisarmingDrag)
        isTouchingPlayerItemButton = false;
}

// A cancelled touch ends the gesture as a release does, without running a row's action.
void TopToDownList::Released(Vector2 at, bool lifted) {
    if (!touchPictureArea) return;
    touchPictureArea = false;
    touchEndPosition = Point(at);
    // Only marks the return; the rows still stand where the drag left them when the button is
    // tested below.
    ReturnBeyondALimit();
    if (!lifted || rules_.taps != Taps::Own || !isTouchingPlayerItemButton) return;
    // The rows may have been made anew since the touch began, so the stored index is checked
    // again.
    if (touchingIndex < 0 || touchingIndex >= RowCount()) return;
    MyButton* button = ButtonOf(touchingIndex);
    // The finger must lift over the same button it armed.
    if (button != nullptr && button->IsPosIn(at)) RowAction(touchingIndex);
}

// The limit is tested before the step, so one step may end beyond the allowance. With MaxY 0.9 and
// an allowance of 0.2, an upward step may start at any offset below 1.1. MoveMinYOffset is
// negative, so it is added as well.
void TopToDownList::DragBy(float d) {
    const float offset = Offset();
    if ((d > 0.0f && offset < listItemPara.MaxY + listItemPara.MoveMaxYOffset) ||
        (d < 0.0f && offset > listItemPara.MinY + listItemPara.MoveMinYOffset)) {
        const float step = d * listItemPara.MoveSpeed;
        MoveAll(rules_.alongX ? step : 0.0f, rules_.alongX ? 0.0f : step, 0.0f);
    }
}

// An offset between the limits marks nothing, so the list rests wherever it was released.
void TopToDownList::ReturnBeyondALimit() {
    const float offset = Offset();
    if (offset > listItemPara.MaxY) {
        uniformMoveState = MoveTopDownState::Move_Top;
        beginUniformRunTrigger = true;
    } else if (offset < listItemPara.MinY) {
        uniformMoveState = MoveTopDownState::Move_Down;
        beginUniformRunTrigger = true;
    }
}

// A wheel's turn over the viewport is a drag of its length and a release; not during a drag.
void TopToDownList::Wheel() {
    if (touchPictureArea) return;
    const Vector2 turn = MouseWheel::TurnOver(listItemPara.renderCamera);
    // Toward the user (or to the right along x) it shows the rows further on, as a drag up (along
    // x, to the left) does.
    const float notches = rules_.alongX ? turn.y - turn.x : -turn.y;
    if (notches == 0.0f) return;
    DragBy(notches * MouseWheel::kNotchDrag);
    ReturnBeyondALimit();
}

void TopToDownList::Return() {
    if (!beginUniformRunTrigger) return;
    // Sets the limit at once, without easing.
    SetOffset(uniformMoveState == MoveTopDownState::Move_Top ? listItemPara.MaxY : listItemPara.MinY);
    beginUniformRunTrigger = false;
}

void TopToDownList::ClickedRows() {
    const Vector3 moved = touchEndPosition - touchBeginPosition;
    // Both axes are divided by the width, so the allowed travel is the same in every direction:
    // 12.8 pixels on a 1280-pixel-wide screen.
    const Vector2 inWidths{moved.x / ScreenWidth(), moved.y / ScreenWidth()};
    for (int i = 0; i < RowCount(); ++i) {
        MyButton* button = ButtonOf(i);
        if (button == nullptr || !button->isClick) continue;
        // Cleared even when the travel was too long, so a click that ended a drag does not run the
        // action on a later frame.
        button->isClick = false;
        if (inWidths.Magnitude() <= kLongestTap) RowAction(i);
    }
}
